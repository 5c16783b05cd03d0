#include "weapons/WeaponCDIcon.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace df {

void WeaponCDIcon::SetCDCircle(float cdPercent) {
    // No upper clamp: callers stay at or barely above a full ring.
    const float points = cdPercent * float(kFullPointCount);
    pointCount = points > 0 ? int32_t(points) : 0;
    if (!arcLine) return;
    arcLine->SetPositionCount(pointCount);
    const float step = 2 * Mathf::PI / float(kFullPointCount - 1);
    for (int32_t i = 0; i < pointCount; ++i) {
        const float a = float(i) * step - Mathf::PI / 2;
        arcLine->SetPosition(i, Vec3{std::cos(a), 0, std::sin(a)} * (kRadius * radiusMultiplier));
    }
}

void WeaponCDIcon::SetRadiusMultiplier(float value) {
    radiusMultiplier = value;
    if (track) track->SetLocalScale({value, value, value});
}

}  // namespace df
