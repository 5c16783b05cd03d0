/*
 * Finds the 2D area under the pointer and turns presses and releases of button 0 into hooks on its
 * object's components. Dispatch asks Under for the nearest area hit by a ray from the main camera,
 * and keeps that area's object in pressed until the release. It reads one-frame button flags, so
 * it should run once per input sample, after the sampling.
 */
#include "engine/input/ClickArea.h"

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace df {

bool BoxCollider2D::ContainsLocal(Vec2 local) const {
    const Vec2 d = local - offset;
    return std::fabs(d.x) <= size.x * 0.5f && std::fabs(d.y) <= size.y * 0.5f;
}

bool CircleCollider2D::ContainsLocal(Vec2 local) const { return (local - offset).sqrMagnitude() <= radius * radius; }

namespace ClickAreas {
namespace {
Ref<GameObject> pressed;
std::vector<Collider2D*> candidates;

template <void (Component::*Hook)()>
void Send(GameObject& object) {
    // Copied first: a hook may add components to the object.
    std::vector<Component*> components;
    for (const auto& c : object.components()) components.push_back(c.get());
    // Tested just before each call, so a component disabled by an earlier hook is skipped.
    for (Component* c : components)
        if (c->isActiveAndEnabled()) (c->*Hook)();
}
}  // namespace

Collider2D* Under(Scene& scene, Vec2 screenPoint) {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    scene.FindObjectsOfType(candidates);
    Collider2D* best = nullptr;
    float bestDistance = INFINITY;
    for (Collider2D* area : candidates) {
        if (!area->enabled()) continue;
        const Transform& t = area->transform();
        const Vec3 scale = t.lossyScale();
        if (scale.x == 0 || scale.y == 0) continue;  // shrunk away: a hidden panel takes no clicks
        const Vec3 normal = t.forward();
        const float facing = Vec3::Dot(ray.direction, normal);
        if (std::fabs(facing) < 1e-6f) continue;  // seen edge-on
        // Ray meets plane: the offset along the normal divided by the ray's speed along it. An
        // offset of 5 at facing 0.5 is hit at distance 10; a negative result lies behind the ray's
        // origin.
        const float distance = Vec3::Dot(t.position() - ray.origin, normal) / facing;
        if (distance < 0 || distance >= bestDistance) continue;
        const Vec3 local = t.InverseTransformPoint(ray.GetPoint(distance));
        if (!area->ContainsLocal({local.x, local.y})) continue;
        best = area;
        bestDistance = distance;
    }
    return best;
}

void Dispatch(Scene& scene, bool pointerOverInterface) {
    const Vec3 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0) && !pointerOverInterface) {
        Collider2D* area = Under(scene, {pointer.x, pointer.y});
        pressed = area ? &area->gameObject() : nullptr;
        if (pressed) Send<&Component::OnMouseDown>(*pressed);
    }
    if (Input::GetMouseButtonUp(0) && pressed) {
        GameObject* object = pressed;
        // OnMouseUp goes to the pressed object wherever the pointer is now; OnMouseUpAsButton also
        // needs that object to be the nearest one under it.
        pressed = nullptr;
        Send<&Component::OnMouseUp>(*object);
        Collider2D* area = Under(scene, {pointer.x, pointer.y});
        if (area && &area->gameObject() == object) Send<&Component::OnMouseUpAsButton>(*object);
    }
}

void Reset() { pressed = nullptr; }

}  // namespace ClickAreas
}  // namespace df
