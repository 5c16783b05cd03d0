/*
 * Converts between world space and screen pixels for an orthographic view, and keeps the enabled
 * cameras in the order they were enabled. The conversions share pixelsPerUnit, so
 * ScreenToWorldPoint undoes WorldToScreenPoint while camera and screen stay the same.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace df {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() { return Enabled().empty() ? nullptr : Enabled().front(); }

void Camera::OnEnable() { Enabled().push_back(this); }
// If the front camera goes, the next one in the list becomes main().
void Camera::OnDisable() { std::erase(Enabled(), this); }

int Camera::pixelWidth() const { return std::max(1, Screen::width); }
int Camera::pixelHeight() const { return std::max(1, Screen::height); }
float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }
// At orthographicSize 5 and 1080 pixels this is 1080 / 10 = 108. The floor prevents division by
// zero.
float Camera::pixelsPerUnit() const { return float(pixelHeight()) / (2.0f * std::max(orthographicSize, 1e-4f)); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Transform& t = transform();
    const Vec3 d = world - t.position();
    const Quat r = t.rotation();
    const float scale = pixelsPerUnit();
    // Depth does not affect x and y: at 108 pixels per unit on a 1920-wide view, a point 2 units
    // to the right lands at x = 960 + 216 = 1176.
    return {float(pixelWidth()) * 0.5f + Vec3::Dot(d, r * Vec3::right()) * scale,
            float(pixelHeight()) * 0.5f + Vec3::Dot(d, r * Vec3::up()) * scale, Vec3::Dot(d, r * Vec3::forward())};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Transform& t = transform();
    const Quat r = t.rotation();
    const float scale = pixelsPerUnit();
    const float x = (screen.x - float(pixelWidth()) * 0.5f) / scale;
    const float y = (screen.y - float(pixelHeight()) * 0.5f) / scale;
    return t.position() + r * Vec3{x, y, screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 s = WorldToScreenPoint(world);
    return {s.x / float(pixelWidth()), s.y / float(pixelHeight()), s.z};
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    // Every pixel's ray has the same direction; only the origin, on the near plane, differs.
    return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), transform().rotation() * Vec3::forward()};
}

}  // namespace df
