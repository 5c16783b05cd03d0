// The charge timer of the bought weapons: it grows only while at or below its threshold, so a charged
// weapon waits just past the threshold until its firing condition holds, then starts again from 0.
#pragma once
#include "weapons/RelicFactors.h"

namespace df {

inline void ChargeTimer(float& timer, float threshold, float seconds, float rate) {
    if (timer <= threshold) timer += seconds * rate * RelicFactors::hourGlassCDSpeedMultiplier();
}

}  // namespace df
