/*
 * Turns the scene objects of the relic weapons on or off from the relic counts. CheckWeapons runs
 * from Start and again on each relicsChanged notification, which Awake subscribes to. It sets each
 * switch afresh from the current counts, so a repeated call gives the same result.
 */
#include "weapons/AdditionalWeaponManager.h"

#include "engine/core/GameObject.h"
#include "relics/RelicManager.h"
#include "weapons/EnergyShieldController.h"
#include "weapons/MushroomSpawnerController.h"
#include "weapons/ShurikenSpawnerController.h"
#include "weapons/StunMissileLauncher.h"
#include "weapons/TopLaserController.h"

namespace df {
namespace {

void SwitchOnWhile(Component* weapon, int32_t relicCount) {
    if (weapon) weapon->gameObject().SetActive(relicCount > 0);
}

}  // namespace

void AdditionalWeaponManager::Awake() {
    instance = this;
    RelicManager::relicsChanged.Subscribe(*this, [this] { CheckWeapons(); });
}

void AdditionalWeaponManager::CheckWeapons() {
    const RelicManager* relics = RelicManager::instance;
    // With no relic manager the weapons keep whatever active state they already have.
    if (!relics) return;
    SwitchOnWhile(stunMissileLauncher, relics->stunMissileLauncherCount);
    SwitchOnWhile(energyShieldController, relics->energyShieldCount);
    SwitchOnWhile(mushroomSpawnerController, relics->mushroomBombCount);
    SwitchOnWhile(shurikenSpawnerController, relics->shurikenCount);
    SwitchOnWhile(topLaserController, relics->topLaserCount);
}

}  // namespace df
