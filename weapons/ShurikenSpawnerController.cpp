/*
 * Charges a timer on frame time while a shuriken relic is held, then throws one shuriken per
 * relic. Update resets the timer only when a monster is found, so a full charge waits; Fire looks
 * the target up again and spreads the directions around it.
 */
#include "weapons/ShurikenSpawnerController.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "relics/RelicManager.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"
#include "weapons/ChargeTimer.h"
#include "weapons/Shuriken.h"
#include "weapons/WeaponCDIcon.h"

namespace df {

void ShurikenSpawnerController::Start() { timer = kStartTimer; }

void ShurikenSpawnerController::Update() {
    const RelicManager* relics = RelicManager::instance;
    if (!relics || relics->shurikenCount == 0) return;
    if (weaponCDIcon) weaponCDIcon->SetCDCircle(timer / kChargeThreshold);
    ChargeTimer(timer, kChargeThreshold, Time::deltaTime, relics->shurikenSpawnerSpeed());
    if (timer > kChargeThreshold && MonsterManager::closestMonster(transform().position())) {
        timer = 0;
        Fire();
    }
}

void ShurikenSpawnerController::Fire() {
    const Vec3 from = transform().position();
    const Monster* target = MonsterManager::closestMonster(from);
    if (!target) return;
    // Update has already returned if there is no registry, so the instance is not tested here.
    const int32_t count = RelicManager::instance->shurikenCount;
    const Vec3 f = (target->transform().position() - from).normalized();
    // Crossing with up gives a level sideways vector, square to the line of aim.
    const Vec3 side = Vec3::Cross(Vec3::up(), f);
    for (int32_t k = 0; k < count; ++k) {
        GameObject* made = Instantiate(Resources::LoadTemplate(kShurikenTemplatePath), from, Quat::identity());
        const float a = float(2 * k + 1);
        // Offsets are symmetric: three shuriken get -0.2, 0 and 0.2, while two get -0.1 and 0.1,
        // so neither flies straight at the target.
        if (Shuriken* shuriken = made ? made->GetComponent<Shuriken>() : nullptr)
            shuriken->dir = (f + side * ((a - float(count)) * kFanSpread)).normalized();
    }
}

}  // namespace df
