// The one seedable generator of the game, so a run replays exactly from its seed.
#pragma once
#include <cstdint>

#include "engine/math/Vec.h"

namespace df {

class Random {
public:
    static void InitState(uint64_t seed);
    static float value();                 // [0, 1], both ends possible
    static float Range(float a, float b);  // closed
    static int Range(int a, int b);       // b excluded; a when the range is empty
    static Vec3 insideUnitSphere();
    static Vec2 insideUnitCircle();
    static uint32_t NextUInt();
};

}  // namespace df
