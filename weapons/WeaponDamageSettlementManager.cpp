/*
 * Collects the bars once at the start, then counts frames and rescales all the bars together at
 * each refresh.
 */
#include "weapons/WeaponDamageSettlementManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "weapons/WeaponDamageSlider.h"

namespace df {

void WeaponDamageSettlementManager::Start() {
    weaponDamageSliders = gameObject().GetComponentsInChildren<WeaponDamageSlider>(true);
}

void WeaponDamageSettlementManager::Update() {
    frameIndex += 1;
    if (frameIndex > kFramesBetweenRefreshes) {
        frameIndex = 0;
        Refresh();
    }
}

// The maximum is settled before any bar is sized, so all shares have the same base: totals of 50
// and 200 give 0.25 and 1. As damageMax starts at 1, totals of 0 give 0 and not a division by
// zero.
void WeaponDamageSettlementManager::Refresh() {
    for (const WeaponDamageSlider* bar : weaponDamageSliders) damageMax = std::max(damageMax, bar->damageTotal);
    for (WeaponDamageSlider* bar : weaponDamageSliders) bar->UpdateDamagePercent(bar->damageTotal / damageMax);
}

}  // namespace df
