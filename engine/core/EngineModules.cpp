// The engine modules' places in the frame loop; each module adds its line here.
#include "engine/core/EngineModules.h"

#include "engine/core/Scene.h"
#include "engine/input/ClickArea.h"
#include "engine/input/Input.h"
#include "engine/render/WorldRenderer.h"
#include "engine/tween/Tween.h"

namespace df {

void InstallEngineModules(Scene& scene) {
    scene.inputHooks.push_back([](Scene&) { Input::NewFrame(); });
    scene.inputHooks.push_back([](Scene& s) { ClickAreas::Dispatch(s, false); });
    scene.animationHooks.push_back([](Scene&) { Tween::Update(); });
    scene.lateHooks.push_back([](Scene& s) { Graphics::RenderWorld(s); });  // before the interface's hook
}

}  // namespace df
