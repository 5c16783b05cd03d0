/*
 * Ties each scene name to the function that fills an empty scene, so a scene can be picked by
 * name. Nothing is built here; a new scene needs its own entry in this list.
 */
#include "scene/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scene/DemoScene.h"
#include "scene/EffectsScene.h"
#include "scene/HudScene.h"
#include "scene/MainScene.h"
#include "scene/MiningScene.h"
#include "scene/PickupsScene.h"
#include "scene/ReportScene.h"
#include "scene/VoyageObjects.h"
#include "scene/WavesScene.h"
#include "scene/WeaponsScene.h"

namespace df {

void RegisterScenes() {
    SceneManager::Register("effects", BuildEffectsScene);
    SceneManager::Register("waves", BuildWavesScene);
    SceneManager::Register("weapons", BuildWeaponsScene);
    SceneManager::Register("weaponsShowcase", BuildWeaponsShowcaseScene);
    SceneManager::Register("pickups", BuildPickupsScene);
    SceneManager::Register("mining", BuildMiningScene);
    SceneManager::Register("main", BuildMainScene);
    // The landed start is added to a main scene that is already built, so the order of the two
    // calls matters.
    SceneManager::Register("main-landed", [](Scene& scene) { BuildMainScene(scene); AddLandedStart(scene); });
    SceneManager::Register("hud", BuildHudScene);
    SceneManager::Register("roundEnd", BuildRoundEndScene);
    // BuildDemoScene can also take a view, so a lambda narrows it to the one-argument form used
    // for registration.
    SceneManager::Register("demo", [](Scene& scene) { BuildDemoScene(scene); });
    SceneManager::Register("mothership", [](Scene& scene) { BuildDemoScene(scene, DemoView::mothership); });
}

}  // namespace df
