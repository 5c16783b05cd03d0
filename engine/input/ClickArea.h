// 2D click areas on world objects: a box or a circle in the object's local XY plane.
// The object's components get OnMouseDown, and OnMouseUpAsButton when released over it.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace df {

class Scene;

class Collider2D : public Component {
public:
    Vec2 offset;
    // True when the local point of the object's plane lies inside the area.
    virtual bool ContainsLocal(Vec2 local) const = 0;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size{1, 1};
    bool ContainsLocal(Vec2 local) const override;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    bool ContainsLocal(Vec2 local) const override;
};

namespace ClickAreas {
// Sends press and release to the area under the pointer; none while the pointer is over the interface.
void Dispatch(Scene& scene, bool pointerOverInterface);
// The nearest enabled area under a screen point (origin bottom-left), or null.
Collider2D* Under(Scene& scene, Vec2 screenPoint);
void Reset();
}  // namespace ClickAreas

}  // namespace df
