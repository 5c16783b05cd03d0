#include "scene/HudScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "flow/GameSpeedManager.h"
#include "flow/TimeManager.h"
#include "progression/OptionsManager.h"
#include "scene/DemoScene.h"
#include "scene/HudWidgets.h"
#include "scene/Listeners.h"
#include "text/DialoguePanel.h"
#include "text/LanguageManager.h"
#include "text/TipPanel.h"

namespace df {
namespace {

constexpr int kShownWaveIndex = 2;
constexpr float kShownPauseLeft = 0.62f;

class HudShowcase : public Component {
public:
    HudWidgets hud;

    void Start() override {
        hud.gameSpeedManager->SpeedDownOrUpButton(true);
        hud.timeManager->UpdateWaveIndex(kShownWaveIndex);
        hud.timeManager->UpdateSlider(kShownPauseLeft);
        hud.dialoguePanel->StartDialoguesWithString("gameOpen");
        // Shown directly: the one-time operations would mark the hint as seen in the player's history.
        hud.tipPanel->ShowTip(hud.tipPanel->changeGameSpeedTip);
    }
};

}  // namespace

void BuildHudScene(Scene& scene) {
    BuildDemoScene(scene);
    Scene::BuildScope build(scene);
    // The options give the language, so the scene reads as the player chose.
    HearOptions(*scene.CreateGameObject("OptionsManager")->AddComponent<OptionsManager>());
    scene.CreateGameObject("LanguageManager")->AddComponent<LanguageManager>();
    GameObject* canvas = scene.CreateGameObject("MainCanvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<HudShowcase>()->hud = BuildHudWidgets(canvas->transform());
}

}  // namespace df
