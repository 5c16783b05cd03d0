/*
 * Turns the bot's intentions into pointer and key events, and sends a click only after checking
 * what lies at the point. Interface elements are asked first and click areas second, for a click
 * on an object as well as for one on empty space. A press and its release are fed together, so no
 * button or key is left held down between calls.
 */
#include "sim/SimInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/ClickArea.h"
#include "engine/input/ScreenPoint.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"

namespace df::SimInput {
namespace {

// Zero is inside and the full width or height is outside, as with pixel indices.
bool OnScreen(Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < float(Screen::width) && p.y < float(Screen::height); }

// Climbs from the hit element to its ancestors, so a hit on a label inside a button counts as the
// button. A null hit gives false.
bool IsWithin(const GameObject* hit, const GameObject& object) {
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &object) return true;
    return false;
}

// What a press at the point reaches: the topmost interface element, else the nearest click area.
bool Reaches(Scene& scene, GameObject& object, Vec2 point) {
    // An interface element in the way settles the answer, even when the object's own click area
    // lies beneath it.
    if (GameObject* ui = EventSystem::Raycast(scene, point)) return IsWithin(ui, object);
    const Collider2D* area = ClickAreas::Under(scene, point);
    return area && &area->gameObject() == &object;
}

void Press(Vec2 point) {
    // The pointer moves first, so that the button goes down at the new point.
    Input::FeedPointer(point);
    Input::FeedMouseButton(0, true);
    Input::FeedMouseButton(0, false);
}

}  // namespace

bool Click(Scene& scene, GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    const auto point = ScreenPoint::Of(object);
    // The order matters: the point is read only once it is known to exist.
    if (!point || !OnScreen(*point) || !Reaches(scene, object, *point)) return false;
    Press(*point);
    return true;
}

bool ClickNowhere(Scene& scene) {
    constexpr int kColumns = 8, kRows = 6;
    for (int row = 0; row < kRows; ++row)
        for (int column = kColumns - 1; column >= 0; --column) {
            // Spots are cell centres, with y counted from the bottom: the first is at 7.5/8 of the
            // width and 1 - 0.5/6, about 0.92, of the height.
            const Vec2 spot{float(Screen::width) * (float(column) + 0.5f) / kColumns,
                            float(Screen::height) * (1 - (float(row) + 0.5f) / kRows)};
            if (EventSystem::Raycast(scene, spot) || ClickAreas::Under(scene, spot)) continue;
            Press(spot);
            return true;
        }
    return false;
}

void PressKey(Key key) {
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
}

}  // namespace df::SimInput
