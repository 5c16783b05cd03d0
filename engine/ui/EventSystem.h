// Routes the pointer to interface elements once a frame: raycasts for the topmost element, sends
// enter and exit as the pointer moves, down, up and click (bubbling to parents until one handles
// it), drags the pressed control, and feeds typed keys to the selected one.
#pragma once
#include <optional>

#include "engine/math/Vec.h"
#include "engine/ui/UIInput.h"

namespace df {

class GameObject;
class Scene;
class Selectable;

class EventSystem {
public:
    static constexpr float kDoubleClickSeconds = 0.3f;  // real time between clicks that count together

    // The frame hook: this frame's input from engine/input.
    static void Process(Scene& scene);
    static void Process(Scene& scene, const UIInput& input);

    // The topmost raycast-target element at a screen point (pixels, origin bottom-left), or null:
    // later siblings over earlier ones, children over parents, canvases by sortingOrder.
    static GameObject* Raycast(Scene& scene, Vec2 screen);
    // Whether the pointer is over an element of the current scene, so world clicks can yield.
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(Vec2 screen);

    static Selectable* selected();
    static void SetSelected(Selectable* selectable);  // deselects the one before
    static GameObject* hoveredObject();  // the element under the pointer as of the last frame
    static GameObject* pressedObject();  // the element that took the press going on, or null

    // Where a script's click on a laid-out, visible element lands (its rectangle's centre, screen
    // pixels, origin bottom-left); none for anything else, a panel at scale 0 included.
    static std::optional<Vec2> ScreenPointOf(GameObject& object);

    static void Reset();
};

}  // namespace df
