#include "weapons/WeaponCDIcon.h"

#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace df {
namespace {

// Point i of the ring on a unit circle, from the top round.
Vec3 RingPoint(int32_t i) {
    const float step = 2 * Mathf::PI / float(WeaponCDIcon::kFullPointCount - 1);
    const float a = float(i) * step - Mathf::PI / 2;
    return {std::cos(a), 0, std::sin(a)};
}

// Worked out once: every cool-down redraws its arc every step.
const std::array<Vec3, WeaponCDIcon::kFullPointCount>& Ring() {
    static const auto ring = [] {
        std::array<Vec3, WeaponCDIcon::kFullPointCount> points;
        for (int32_t i = 0; i < WeaponCDIcon::kFullPointCount; ++i) points[size_t(i)] = RingPoint(i);
        return points;
    }();
    return ring;
}

}  // namespace

void WeaponCDIcon::SetCDCircle(float cdPercent) {
    // No upper clamp: callers stay at or barely above a full ring.
    const float points = cdPercent * float(kFullPointCount);
    pointCount = points > 0 ? int32_t(points) : 0;
    if (!arcLine) return;
    arcLine->SetPositionCount(pointCount);
    const auto& ring = Ring();
    for (int32_t i = 0; i < pointCount; ++i)
        arcLine->SetPosition(i, (i < kFullPointCount ? ring[size_t(i)] : RingPoint(i)) * (kRadius * radiusMultiplier));
}

void WeaponCDIcon::SetRadiusMultiplier(float value) {
    radiusMultiplier = value;
    if (track) track->SetLocalScale({value, value, value});
}

}  // namespace df
