/*
 * Charges in fixed steps and spawns one laser for each randomly picked monster, reading laserCount
 * at the moment of firing. FixedUpdate checks the wave state, the charge and that a monster is in
 * view; Fire then spawns each LaserBullet at the fire point and aims it through SetStartPosAndDir.
 */
#include "weapons/LaserSpawnerController.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "progression/DataManager.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"
#include "weapons/MonsterField.h"
#include "weapons/BetweenWaves.h"
#include "weapons/ChargeTimer.h"
#include "weapons/LaserBullet.h"

namespace df {

void LaserSpawnerController::GetData() { weaponSpeed = DataManager::getCurrentValueByString("laserSpeed"); }

void LaserSpawnerController::FixedUpdate() {
    ChargeTimer(timer, kChargeThreshold, Time::deltaTime, weaponSpeed);
    // The timer has already advanced, so the weapon charges during the pause and can fire as soon
    // as it ends.
    if (BetweenWaves()) return;
    if (timer > kChargeThreshold && MonsterField::AnyInView()) {
        timer = 0;
        Fire();
    }
}

void LaserSpawnerController::Fire() {
    if (!MonsterField::AnyInView()) return;
    const auto chosen = MonsterManager::randomEnemiesList(int32_t(DataManager::getCurrentValueByString("laserCount")));
    if (!chosen || chosen->empty()) return;
    const Vec3 at = firePoint ? firePoint->position() : transform().position();
    for (const Ref<Monster> pick : *chosen) {
        GameObject* made = Instantiate(Resources::LoadTemplate(kLaserTemplatePath), at, Quat::identity());
        LaserBullet* laser = made ? made->GetComponent<LaserBullet>() : nullptr;
        const Monster* m = pick ? pick.get() : chosen->front();
        if (!laser) continue;
        const Vec3 n = m->transform().position().normalized();
        const Vec3 d = Vec3::Cross(n, Vec3::up());
        // n points from the world origin to the monster, so the sweep is centred slightly nearer
        // the origin: for a monster at (3, 0, 4), n is (0.6, 0, 0.8) and the centre is (2.88, 0,
        // 3.84).
        laser->SetStartPosAndDir(m->transform().position() - n * kStartShort, d);
    }
}

}  // namespace df
