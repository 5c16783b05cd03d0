/*
 * Charges a timer on the fixed step and, past the threshold during a wave, spawns a chain bullet
 * at the fire point, or at the tower itself if none is set. The charge rate is what GetData last
 * read, so a changed speed has no effect until it runs again.
 */
#include "weapons/TeslaTowerController.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "progression/DataManager.h"
#include "weapons/BetweenWaves.h"
#include "weapons/ChargeTimer.h"

namespace df {
namespace {
// Read at every hit.
const DataManager::Stat kTeslaTowerTriggerAgain("teslaTowerTriggerAgain");
}  // namespace

void TeslaTowerController::GetData() { weaponSpeed = DataManager::getCurrentValueByString("teslaTowerSpeed"); }

void TeslaTowerController::FixedUpdate() {
    ChargeTimer(timer, kChargeThreshold, Time::deltaTime, weaponSpeed);
    // Returning before the reset keeps the charge through the pause between waves.
    if (BetweenWaves() || !(timer > kChargeThreshold)) return;
    timer = 0;
    Fire();
    // The routine calls Fire directly and does not roll again, so one charge gives at most two
    // discharges.
    if (Random::value() <= kTeslaTowerTriggerAgain.currentValue()) StartCoroutine(TriggerAgain());
}

Routine TeslaTowerController::TriggerAgain() {
    co_await Wait(kTriggerAgainDelay);
    Fire();
}

void TeslaTowerController::Fire() {
    const Vec3 at = firePoint ? firePoint->position() : transform().position();
    Instantiate(Resources::LoadTemplate(kChainTemplatePath), at, Quat::identity());
}

}  // namespace df
