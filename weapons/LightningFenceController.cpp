/*
 * Strikes the monsters in a ring-shaped band on a timer and draws the band's inner edge. Both
 * radii are computed on each call from the current gun range and lightningLength, so a strike uses
 * the latest values. The drawn line changes only when UpdateLightningLine runs, and the charge
 * rate only when GetData runs.
 */
#include "weapons/LightningFenceController.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "fx/EffectManager.h"
#include "progression/DataManager.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"
#include "weapons/BetweenWaves.h"
#include "weapons/ChargeTimer.h"
#include "weapons/WeaponDamageSlider.h"

namespace df {
namespace {
// Read at every hit.
const DataManager::Stat kLightningLength("lightningLength");
const DataManager::Stat kLightningDamage("lightningDamage");
}  // namespace

float LightningFenceController::rangeInside() {
    // With a gun range of 5 and a length of 1.5, the band runs from 3.5 to 5.
    return DataManager::gunRangeValueCurrent() - kLightningLength.currentValue();
}

float LightningFenceController::rangeOutSide() { return DataManager::gunRangeValueCurrent(); }

void LightningFenceController::Start() {
    GetData();
    UpdateLightningLine();
}

void LightningFenceController::GetData() { fireSpeed = DataManager::getCurrentValueByString("lightningSpeed"); }

void LightningFenceController::UpdateLightningLine() {
    if (!lightningLine) return;
    const float r = rangeInside();
    const Vec3 offset = transform().position();
    lightningLine->SetPositionCount(kRingPointCount);
    for (int i = 0; i < kRingPointCount; ++i) {
        const float a = float(i) / float(kRingPointCount - 1) * 2 * Mathf::PI;
        // Taking off the object's own position keeps the ring centred on the world origin wherever
        // the fence stands.
        lightningLine->SetPosition(i, Vec3{std::cos(a), 0, std::sin(a)} * r - offset);
    }
}

void LightningFenceController::FixedUpdate() {
    ChargeTimer(timer, kChargeThreshold, Time::deltaTime, fireSpeed);
    if (BetweenWaves() || !(timer > kChargeThreshold)) return;
    // The charge is spent even if the band turns out to be empty; unlike the guns, the fence does
    // not wait for a target.
    timer = 0;
    Strike();
}

void LightningFenceController::Strike() {
    // Static to reuse its storage between strikes. All fences share it, so nothing called inside
    // the loop may start another strike.
    static std::vector<Monster*> band;
    MonsterManager::monstersInRangeAAndB(rangeInside(), rangeOutSide(), band);
    const float damage = kLightningDamage.currentValue() * RelicFactors::electricDamageMultiplier();
    for (Monster* monster : band) {
        monster->Hit(damage);
        monster->Slowed();
        if (WeaponDamageSlider* bar = WeaponDamageSlider::lightningWeaponDamageSlider) bar->DealDamage(damage);
        if (EffectManager* effects = EffectManager::instance)
            effects->SpawnEffect("lightningFenceHit", monster->transform().position(), Quat::identity());
    }
}

}  // namespace df
