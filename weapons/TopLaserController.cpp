/*
 * Update charges the timer and decides when to fire, and Fire spawns the strikes and hands each
 * its monster. The number of relics gates the weapon: at zero neither the charge nor the ring
 * moves.
 */
#include "weapons/TopLaserController.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "relics/RelicManager.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"
#include "weapons/ChargeTimer.h"
#include "weapons/TopLaserBullet.h"
#include "weapons/WeaponCDIcon.h"

namespace df {

void TopLaserController::Start() { timer = kStartTimer; }

void TopLaserController::Update() {
    const RelicManager* relics = RelicManager::instance;
    if (!relics || relics->topLaserCount == 0) return;
    if (weaponCDIcon) weaponCDIcon->SetCDCircle(timer / kChargeThreshold);
    // Charging stops past the threshold, so a held charge does not grow and the ring stays just
    // about full.
    if (!(timer > kChargeThreshold)) {
        ChargeTimer(timer, kChargeThreshold, Time::deltaTime, relics->topLaserControllerSpeed());
    } else if (MonsterManager::randomEnemiesList(relics->topLaserHitEmemiesCount())) {
        timer = 0;
        Fire();
    }
}

// Relies on Update having checked that the RelicManager exists. The monsters are drawn anew here,
// not taken from Update's check.
void TopLaserController::Fire() {
    const auto targets = MonsterManager::randomEnemiesList(RelicManager::instance->topLaserHitEmemiesCount());
    if (!targets) return;
    for (Monster* monster : *targets) {
        GameObject* made =
            Instantiate(Resources::LoadTemplate(kStrikeTemplatePath), monster->transform().position(), Quat::identity());
        // A strike left without a target would stay where it was spawned and deal no damage.
        if (TopLaserBullet* strike = made ? made->GetComponent<TopLaserBullet>() : nullptr) strike->targetMonster = monster;
    }
}

}  // namespace df
