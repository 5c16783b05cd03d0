/*
 * Assembles the playable scene in one pass: templates first, then the managers, the battlefield,
 * the canvas with its panels, the voyage and finally the round keeper. Results of early steps feed
 * later ones: the base carries the weapons, the weapons feed the damage panel, and the widgets
 * supply the pause banner. The order of the calls is therefore part of the wiring.
 */
#include "scene/MainScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "flow/GameManager.h"
#include "flow/PauseManager.h"
#include "flow/RoundKeeper.h"
#include "fx/BGMPlayer.h"
#include "fx/EffectManager.h"
#include "progression/DataManager.h"
#include "progression/DataManagerShower.h"
#include "progression/HistoryManager.h"
#include "progression/PlayerSettings.h"
#include "progression/RunHistory.h"
#include "progression/RegistryDump.h"
#include "scene/AdTemplates.h"
#include "scene/ConfirmDialogs.h"
#include "scene/EffectTemplates.h"
#include "scene/Listeners.h"
#include "scene/MiningTemplates.h"
#include "scene/HudObjects.h"
#include "scene/HudWidgets.h"
#include "scene/ProgressionPanels.h"
#include "scene/RelicRow.h"
#include "scene/RelicTemplates.h"
#include "scene/UpgradeTreeBuilder.h"
#include "scene/UpgradeTreeData.h"
#include "scene/VoyageObjects.h"
#include "scene/WaveObjects.h"
#include "scene/WeaponObjects.h"
#include "waves/Base.h"
#include "upgrades/UpgradeTreeManager.h"

namespace df {
namespace {

// The scene opens at the mothership.
constexpr GameManager::GameState kStartGameState = GameManager::GameState::inSpace;

// Sets up the looping source and links it to the player without starting playback here. The option
// listeners find this BGMPlayer by its type.
void BuildMusic(Scene& scene) {
    GameObject* music = scene.CreateGameObject("BGMPlayer");
    auto* source = music->AddComponent<AudioSource>();
    source->clip = Resources::LoadMusic("Music/bgm");
    source->loop = true;
    music->AddComponent<BGMPlayer>()->musicSource = source;
}

}  // namespace

void BuildMainScene(Scene& scene) {
    // Templates are registered before any object is created, so whatever is built or spawned later
    // can rely on them.
    RegisterAdCanvasTemplate();
    RegisterEmptyDataPanelTemplate();
    RegisterConfirmPanelTemplate();
    RegisterRegistryDump();
    RegisterRelicTemplates();
    RegisterRelicShowerTemplate();
    RegisterEffectTemplates();

    UpgradeTreeData::PublishLevelMaxima(UpgradeTreeData::Load());  // before the first load of the player file
    scene.CreateGameObject("DataManager")->AddComponent<DataManager>();
    // The manager is needed early, by the GameManager below, but its tree is filled in only once
    // the canvas exists.
    auto* upgradeTreeManager = scene.CreateGameObject("UpdateManager")->AddComponent<UpgradeTreeManager>();
    // Safe to wire this early in the sequence: the listeners look up the speed manager, stars and
    // game-over panel only when called.
    HearUpgradeTree(*upgradeTreeManager);
    auto* gameManager = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    gameManager->upgradeTreeManager = upgradeTreeManager;
    gameManager->thisGameState = kStartGameState;
    scene.CreateGameObject("HistoryManager")->AddComponent<HistoryManager>();
    scene.CreateGameObject("RunHistory")->AddComponent<RunHistory>();
    scene.CreateGameObject("PlayerSettings")->AddComponent<PlayerSettings>();
    scene.CreateGameObject("DataManagerShower")->AddComponent<DataManagerShower>();
    AssignEffectTemplates(*scene.CreateGameObject("EffectManager")->AddComponent<EffectManager>());
    BuildMusic(scene);
    // Must precede the weapons, which are built under the base's weaponsRoot.
    const WaveObjects waves = BuildWaveObjects(scene);
    BuildMiningObjects(scene);
    const WeaponObjects weapons = BuildWeaponObjects(scene, waves.base->weaponsRoot->transform());

    GameObject* canvas = scene.CreateGameObject("MainCanvas");
    canvas->AddComponent<Canvas>();
    // From here on the order under the canvas is also the drawing order, with later panels over
    // earlier ones.
    BuildWalletDisplay(canvas->transform());
    BuildUpgradeTree(*upgradeTreeManager, canvas->transform());
    const HudWidgets widgets = BuildHudWidgets(canvas->transform());
    // Follows the widgets because it takes their banner; the banner's click finds this manager
    // through its instance.
    scene.CreateGameObject("PauseManager")->AddComponent<PauseManager>()->banner = widgets.pauseBanner;
    BuildOptionsPanel(canvas->transform());
    BuildRunHistoryPanel(canvas->transform());
    BuildDataTestPanel(canvas->transform());
    BuildRelicRow(canvas->transform());
    BuildWeaponDamagePanel(canvas->transform(), weapons);  // before the HUD, which links the bars
    BuildVoyageObjects(scene);
    BuildHudObjects(canvas->transform());
    // Last, so it starts after the wallet and the voyage: a kept round needs both.
    scene.CreateGameObject("RoundKeeper")->AddComponent<RoundKeeper>();
}

}  // namespace df
