#include "scene/MainScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "flow/GameManager.h"
#include "progression/DataManager.h"
#include "progression/DataManagerShower.h"
#include "progression/HistoryManager.h"
#include "progression/RegistryDump.h"
#include "scene/AdTemplates.h"
#include "scene/MiningTemplates.h"
#include "scene/HudObjects.h"
#include "scene/HudWidgets.h"
#include "scene/ProgressionPanels.h"
#include "scene/RelicTemplates.h"
#include "scene/UpgradeTreeBuilder.h"
#include "scene/VoyageObjects.h"
#include "scene/WaveObjects.h"
#include "upgrades/UpdateManager.h"

namespace df {
namespace {

// The scene opens at the mothership.
constexpr GameManager::GameState kStartGameState = GameManager::GameState::inSpace;

}  // namespace

void BuildMainScene(Scene& scene) {
    RegisterAdCanvasTemplate();
    RegisterEmptyDataPanelTemplate();
    RegisterRegistryDump();
    RegisterRelicTemplates();

    scene.CreateGameObject("DataManager")->AddComponent<DataManager>();
    auto* updateManager = scene.CreateGameObject("UpdateManager")->AddComponent<UpdateManager>();
    auto* gameManager = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    gameManager->updateManager = updateManager;
    gameManager->thisGameState = kStartGameState;
    scene.CreateGameObject("HistoryManager")->AddComponent<HistoryManager>();
    scene.CreateGameObject("DataManagerShower")->AddComponent<DataManagerShower>();
    BuildWaveObjects(scene);
    BuildMiningObjects(scene);

    GameObject* canvas = scene.CreateGameObject("MainCanvas");
    canvas->AddComponent<Canvas>();
    BuildWalletDisplay(canvas->transform());
    BuildUpgradeTree(*updateManager, canvas->transform());
    BuildHudWidgets(canvas->transform());
    BuildOptionsPanel(canvas->transform());
    BuildDataTestPanel(canvas->transform());
    BuildVoyageObjects(scene);
    BuildHudObjects(canvas->transform());
}

}  // namespace df
