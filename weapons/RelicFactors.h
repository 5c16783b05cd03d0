// The relic values the bought weapons read, at their no-relic values when no registry is in the scene.
#pragma once
#include "relics/RelicManager.h"

namespace df::RelicFactors {

inline float hourGlassCDSpeedMultiplier() {
    return RelicManager::instance ? RelicManager::instance->hourGlassCDSpeedMultiplier() : 1.0f;
}
inline float bulletDamageMultiplier() {
    return RelicManager::instance ? RelicManager::instance->bulletDamageMultiplier() : 1.0f;
}
inline float electricDamageMultiplier() {
    return RelicManager::instance ? RelicManager::instance->electricDamageMultiplier() : 1.0f;
}

}  // namespace df::RelicFactors
