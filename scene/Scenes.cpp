#include "scene/Scenes.h"

#include "engine/core/SceneManager.h"

namespace df {

void RegisterScenes() {
    SceneManager::Register("demo", [](Scene&) {});
}

}  // namespace df
