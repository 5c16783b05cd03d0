/*
 * Sets up a lost round on top of the demo scene and plays its end without input. The scene builder
 * registers templates, creates the managers and the canvas with its HUD, and adds the showcase
 * component last. One frame after its start, the component replaces the wave records with made-up
 * ones, shows the settlement report, waits, and presses the report's close button.
 */
#include "scene/ReportScene.h"

#include <array>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "flow/GameManager.h"
#include "progression/OptionsManager.h"
#include "scene/AdTemplates.h"
#include "scene/DemoScene.h"
#include "scene/HudObjects.h"
#include "scene/Listeners.h"
#include "scene/WaveTemplates.h"
#include "text/LanguageManager.h"
#include "waves/MonsterLevel.h"
#include "waves/MonsterManager.h"
#include "waves/SettlementPanel.h"

namespace df {
namespace {

// One settlement record in short form. The content string goes to BuildMonsterLevel unchanged.
// Over the whole round the records add up to 596 gold from monsters, 135 gold from mines and 10
// diamonds.
struct MadeUpWave {
    const char* content;
    int32_t goldFromMonster, goldFromMine, diamondFromMine;
};
// Lost in the fifth wave: four rows.
constexpr std::array kRound{
        MadeUpWave{"mite_6_circle", 48, 0, 0},
        MadeUpWave{"mite_4_circle,skitter_3_line", 86, 30, 2},
        MadeUpWave{"slime_5_circle,wisp_2_circle", 140, 45, 3},
        MadeUpWave{"brute_2_circle,shooter_3_circle,bomber_2_line", 310, 60, 5},
        MadeUpWave{"ox_1_circle,mite_8_circle", 12, 0, 0},
};

// How long the full report stays before its close button is pressed for the player.
constexpr float kReportShownSeconds = 4;

class RoundEndShowcase : public Component {
public:
    void Start() override { StartCoroutine(Play()); }

private:
    Routine Play() {
        co_await NextFrame();  // after the director made its own first record
        MonsterManager::instance->SetEnabled(false);
        // Taken by reference, so clearing and filling it changes the manager's own list. This has
        // to be done before ShowSettlement is called. Both singletons are used unchecked and must
        // exist by this frame.
        auto& records = MonsterManager::instance->waveDataSettlementList;
        records.clear();
        for (const MadeUpWave& wave : kRound) {
            WaveDataSettlement record;
            record.monsterLevel = BuildMonsterLevel(wave.content);
            record.goldFromMonster = wave.goldFromMonster;
            record.goldFromMine = wave.goldFromMine;
            record.diamondFromMine = wave.diamondFromMine;
            records.push_back(record);
        }
        SettlementPanel::instance->ShowSettlement();
        co_await Wait(kReportShownSeconds);
        SettlementPanel::instance->CloseButton();  // lost round: the game-over panel follows
    }
};

}  // namespace

void BuildRoundEndScene(Scene& scene) {
    BuildDemoScene(scene);
    RegisterAdCanvasTemplate();
    RegisterWaveTemplates();
    Scene::BuildScope build(scene);
    HearOptions(*scene.CreateGameObject("OptionsManager")->AddComponent<OptionsManager>());
    scene.CreateGameObject("LanguageManager")->AddComponent<LanguageManager>();
    // The state is set while the scene is built, so the round already counts as lost when the
    // report is closed.
    scene.CreateGameObject("GameManager")->AddComponent<GameManager>()->thisGameState = GameManager::GameState::gameOver;
    HearWaves(*scene.CreateGameObject("MonsterManager")->AddComponent<MonsterManager>());
    GameObject* canvas = scene.CreateGameObject("MainCanvas");
    canvas->AddComponent<Canvas>();
    BuildHudObjects(canvas->transform());
    canvas->AddComponent<RoundEndShowcase>();
}

}  // namespace df
