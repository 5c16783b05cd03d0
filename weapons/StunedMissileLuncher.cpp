/*
 * Fills a timer on physics steps while its relic count is not zero, and spends it on a volley run
 * as a coroutine. The timer restarts when the volley does, so the next charge overlaps the
 * missiles still to come. Fire reads the missile count and the target's position once, before the
 * first launch.
 */
#include "weapons/StunedMissileLuncher.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "relics/RelicManager.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"
#include "weapons/ChargeTimer.h"
#include "weapons/StunedMissile.h"
#include "weapons/WeaponCDIcon.h"

namespace df {

void StunedMissileLuncher::Start() { timer = kStartTimer; }

void StunedMissileLuncher::FixedUpdate() {
    const RelicManager* relics = RelicManager::instance;
    if (!relics || relics->stunedMissileLuncherCount == 0) return;
    if (weaponCDIcon) weaponCDIcon->SetCDCircle(timer / kChargeThreshold);
    // A held charge returns before ChargeTimer, so the timer stops growing while no monster is
    // found.
    if (timer > kChargeThreshold) {
        if (!MonsterManager::cloestMonster(transform().position())) return;  // the charge is held
        timer = 0;
        StartCoroutine(Fire());
        return;
    }
    ChargeTimer(timer, kChargeThreshold, Time::deltaTime, relics->stunedMissileLuncherSpeedValue());
}

// The aim points are fixed at the start, so the volley runs its full count even if the target dies.
Routine StunedMissileLuncher::Fire() {
    const int32_t count = RelicManager::instance->stunedMissileLuncherMissileCount();
    const Monster* target = MonsterManager::cloestMonster(transform().position());
    // The target is looked up afresh here, so the result needs its own test.
    if (!target) co_return;
    Vec3 aim = target->transform().position();
    for (int32_t i = 0; i < count; ++i) {
        GameObject* missile =
            Instantiate(Resources::LoadTemplate(kMissileTemplatePath), transform().position(), Quat::identity());
        // Steps grow with i as -0.1, 0, 0.1, 0.2: the first two missiles share a point just short
        // of the target, the third aims at it and later ones go beyond.
        aim = aim + aim.normalized() * (kAimStep * float(i - 1));
        if (StunedMissile* flying = missile ? missile->GetComponent<StunedMissile>() : nullptr) flying->targetPos = aim;
        co_await Wait(kVolleyIntervalSeconds);
    }
}

}  // namespace df
