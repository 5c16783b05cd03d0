#include "scene/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scene/DemoScene.h"

namespace df {

void RegisterScenes() {
    SceneManager::Register("demo", [](Scene& scene) { BuildDemoScene(scene); });
    SceneManager::Register("mothership", [](Scene& scene) { BuildDemoScene(scene, DemoView::mothership); });
}

}  // namespace df
