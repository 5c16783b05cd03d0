/*
 * Runs a launcher whose Update fills a timer and calls Fire when the threshold is passed, a wave
 * is on and a monster is in view. Start must set the timer first, as it then begins almost full.
 * Switching on or off changes the scale and has the damage bar check itself again, if one is
 * assigned.
 */
#include "weapons/MissileLuncherController.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "progression/DataManager.h"
#include "weapons/MonsterField.h"
#include "weapons/BetweenWaves.h"
#include "weapons/ChargeTimer.h"
#include "weapons/WeaponDamageSlider.h"

namespace df {

void MissileLuncherController::Start() {
    timer = kStartTimer;
    CheckWeaponActive();
    GetData();
}

void MissileLuncherController::GetData() { fireSpeed = DataManager::getCurrentValueByString("missileSpeed"); }

// The unlock flag is read at the moment of the call, so unlocking later needs another call to show
// the launcher.
void MissileLuncherController::CheckWeaponActive() {
    if (DataManager::weaponMissileUnlocked)
        SwitchOnWeapon();
    else
        SwitchOffWeapon();
}

void MissileLuncherController::SwitchOnWeapon() {
    transform().SetLocalScale(1);
    if (weaponDamageSlider) weaponDamageSlider->CheckShowOrNot();
}

void MissileLuncherController::SwitchOffWeapon() {
    transform().SetLocalScale(0);
    if (weaponDamageSlider) weaponDamageSlider->CheckShowOrNot();
}

void MissileLuncherController::Update() {
    ChargeTimer(timer, kChargeThreshold, Time::deltaTime, fireSpeed);
    // Leaving before the reset keeps the charge; the first frame that passes all three tests
    // launches.
    if (BetweenWaves() || !(timer > kChargeThreshold) || !MonsterField::AnyInView()) return;
    timer = 0;
    Fire();
}

void MissileLuncherController::Fire() {
    // Without a firePoint the missile starts at the launcher's own position.
    const Vec3 at = firePoint ? firePoint->position() : transform().position();
    Instantiate(Resources::LoadTemplate(kMissileTemplatePath), at, Quat::identity());
}

}  // namespace df
