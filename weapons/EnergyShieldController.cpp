/*
 * Charges a timer each frame while an energy shield relic is held, and spends the charge when the
 * base is hit. Update sets rechargeEnough, BaseHit reads it, and EnergyShieldWork resets the timer
 * and spawns the discharge at the world origin.
 */
#include "weapons/EnergyShieldController.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "relics/RelicManager.h"
#include "weapons/WeaponCDIcon.h"

namespace df {

void EnergyShieldController::Awake() {
    WeaponBase::Awake();
    instance = this;
}

void EnergyShieldController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void EnergyShieldController::Start() { timer = kStartTimer; }

void EnergyShieldController::Update() {
    const RelicManager* relics = RelicManager::instance;
    if (!relics || relics->energyShieldCount == 0) return;
    if (weaponCDIcon) weaponCDIcon->SetCDCircle(timer / kChargeThreshold);
    if (timer < kChargeThreshold) {
        timer += Time::deltaTime * relics->energyShieldRestoreSpeedValue();
        rechargeEnough = false;
    } else {
        rechargeEnough = true;
    }
}

// Only the frame update clears rechargeEnough, so each hit before it fires a discharge of its own.
void EnergyShieldController::BaseHit() {
    if (rechargeEnough) EnergyShieldWork();
}

void EnergyShieldController::EnergyShieldWork() {
    timer = 0;
    Instantiate(Resources::LoadTemplate(kBulletTemplatePath), Vec3::zero(), Quat::identity());
}

}  // namespace df
