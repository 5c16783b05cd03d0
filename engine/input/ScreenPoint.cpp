/*
 * Finds the pixel where a script should click an object, trying the interface first and the
 * object's click area second.
 */
#include "engine/input/ScreenPoint.h"

#include "engine/core/GameObject.h"
#include "engine/input/ClickArea.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace df::ScreenPoint {

std::optional<Vec2> Of(GameObject& object) {
    if (auto point = EventSystem::ScreenPointOf(object)) return point;
    if (auto* area = object.GetComponent<Collider2D>()) {
        const Camera* camera = Camera::main();
        if (!camera) return std::nullopt;
        // The offset is in local units, so the matrix applies the object's position, rotation and
        // scale to it.
        const Vec3 centre = area->transform().TransformPoint({area->offset.x, area->offset.y, 0});
        const Vec3 screen = camera->WorldToScreenPoint(centre);
        return Vec2{screen.x, screen.y};
    }
    return std::nullopt;
}

}  // namespace df::ScreenPoint
