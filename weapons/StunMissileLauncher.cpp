/*
 * Charges on physics steps while the launcher relic is held, then starts a coroutine that sends
 * out a volley. FixedUpdate resets the timer as the volley starts, so charging goes on while
 * missiles are still leaving. Fire takes the target's position once and steps the aim point on
 * from there.
 */
#include "weapons/StunMissileLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "relics/RelicManager.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"
#include "weapons/ChargeTimer.h"
#include "weapons/StunMissile.h"
#include "weapons/WeaponCDIcon.h"

namespace df {

void StunMissileLauncher::Start() { timer = kStartTimer; }

void StunMissileLauncher::FixedUpdate() {
    const RelicManager* relics = RelicManager::instance;
    if (!relics || relics->stunMissileLauncherCount == 0) return;
    if (weaponCDIcon) weaponCDIcon->SetCDCircle(timer / kChargeThreshold);
    // Tested before charging, so the step that completes the charge does not fire; the next one
    // can.
    if (timer > kChargeThreshold) {
        if (!MonsterManager::closestMonster(transform().position())) return;  // the charge is held
        timer = 0;
        StartCoroutine(Fire());
        return;
    }
    ChargeTimer(timer, kChargeThreshold, Time::deltaTime, relics->stunMissileLauncherSpeedValue());
}

// The aim points are fixed at the start, so the volley runs its full count even if the target dies.
Routine StunMissileLauncher::Fire() {
    const int32_t count = RelicManager::instance->stunMissileLauncherMissileCount();
    const Monster* target = MonsterManager::closestMonster(transform().position());
    if (!target) co_return;
    Vec3 aim = target->transform().position();
    for (int32_t i = 0; i < count; ++i) {
        GameObject* missile =
            Instantiate(Resources::LoadTemplate(kMissileTemplatePath), transform().position(), Quat::identity());
        // The factor i - 1 starts at -1: a target 5 from the origin gets aim points at 4.9, 4.9,
        // 5, 5.2 and 5.5. The line runs from the origin, not from the launcher.
        aim = aim + aim.normalized() * (kAimStep * float(i - 1));
        if (StunMissile* flying = missile ? missile->GetComponent<StunMissile>() : nullptr) flying->targetPos = aim;
        co_await Wait(kVolleyIntervalSeconds);
    }
}

}  // namespace df
