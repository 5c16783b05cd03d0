// The cool-down ring of a relic weapon or a mining robot: an arc on the ground filled to a fraction.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace df {

class LineRenderer;

class WeaponCDIcon : public Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/WeaponCDPercentCircleIcon";
    static constexpr int kFullPointCount = 30;
    static constexpr float kRadius = 0.15f;

    LineRenderer* arcLine = nullptr;
    int32_t pointCount = 0;
    float radiusMultiplier = 1;
    Transform* track = nullptr;  // the faint ring behind the arc, scaled with the radius; may be absent

    void SetCDCircle(float cdPercent);
    void SetRadiusMultiplier(float value);
};

}  // namespace df
