// The orthographic camera: its transform places it, orthographicSize is half the view's height in world units.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace df {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x050a1e);
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // The first enabled camera, or null.
    static Camera* main();

    float aspect() const;             // of the screen: width / height
    float pixelsPerUnit() const;      // screen pixels per world unit
    int pixelWidth() const;
    int pixelHeight() const;

    // Screen pixels with the origin at the bottom-left; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;  // 0..1 across the view
    Ray ScreenPointToRay(Vec3 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace df
