// The engine modules' places in the frame loop, in the order they run within each phase.
#include "engine/core/EngineModules.h"

#include "engine/core/Scene.h"
#include "engine/input/ClickArea.h"
#include "engine/input/Input.h"
#include "engine/render/WorldRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDraw.h"

namespace df {

void InstallEngineModules(Scene& scene) {
    scene.inputHooks.push_back([](Scene&) { Input::NewFrame(); });
    scene.inputHooks.push_back([](Scene& s) { EventSystem::Process(s); });
    // The interface takes a press first; world click areas get it only when no element is under the pointer.
    // Only a press asks, so the hit test runs only then.
    scene.inputHooks.push_back([](Scene& s) {
        ClickAreas::Dispatch(s, Input::GetMouseButtonDown(0) && EventSystem::IsPointerOverUI());
    });
    scene.animationHooks.push_back([](Scene&, Clock clock) { Tween::Update(clock); });
    // Hit tests lay the interface out for themselves when it is stale, so a frame lays it out only to draw it.
    scene.lateHooks.push_back([](Scene& s) {
        Graphics::RenderWorld(s);
        if (!Graphics::enabled) return;
        LayoutUI(s);
        BuildUIDrawList(s, Graphics::frame());
    });
}

}  // namespace df
