/*
 * Charges a timer by frame time and fireSpeed, and launches a missile from the template once the
 * charge, the wave and the view all allow it. Start seeds the timer, applies the unlock state and
 * reads the speed; Update then decides when Fire runs. The unlock state shows as a scale of one or
 * zero, and the damage bar is told after each switch.
 */
#include "weapons/MissileLauncherController.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "progression/DataManager.h"
#include "weapons/MonsterField.h"
#include "weapons/BetweenWaves.h"
#include "weapons/ChargeTimer.h"
#include "weapons/WeaponDamageSlider.h"

namespace df {

void MissileLauncherController::Start() {
    // 1.9 against a threshold of 2 leaves 0.1 to charge before the first launch.
    timer = kStartTimer;
    CheckWeaponActive();
    GetData();
}

// fireSpeed is a copy, so a later change of the value needs another call here.
void MissileLauncherController::GetData() { fireSpeed = DataManager::getCurrentValueByString("missileSpeed"); }

void MissileLauncherController::CheckWeaponActive() {
    if (DataManager::weaponMissileUnlocked)
        SwitchOnWeapon();
    else
        SwitchOffWeapon();
}

void MissileLauncherController::SwitchOnWeapon() {
    transform().SetLocalScale(1);
    if (weaponDamageSlider) weaponDamageSlider->CheckShowOrNot();
}

void MissileLauncherController::SwitchOffWeapon() {
    transform().SetLocalScale(0);
    if (weaponDamageSlider) weaponDamageSlider->CheckShowOrNot();
}

void MissileLauncherController::Update() {
    ChargeTimer(timer, kChargeThreshold, Time::deltaTime, fireSpeed);
    // The timer is not reset on this return, so a full charge waits for a wave and a monster in
    // view.
    if (BetweenWaves() || !(timer > kChargeThreshold) || !MonsterField::AnyInView()) return;
    timer = 0;
    Fire();
}

void MissileLauncherController::Fire() {
    const Vec3 at = firePoint ? firePoint->position() : transform().position();
    Instantiate(Resources::LoadTemplate(kMissileTemplatePath), at, Quat::identity());
}

}  // namespace df
