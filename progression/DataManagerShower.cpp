/*
 * Copies five weapon unlock flags between the instance and DataManager's static fields. Loading
 * refreshes DataManager first and then copies outward; saving copies inward and then has
 * SaveSystem write.
 */
#include "progression/DataManagerShower.h"

#include "progression/DataManager.h"
#include "progression/SaveSystem.h"

namespace df {

void DataManagerShower::LoadData() {
    DataManager::LoadData();
    weaponGunUnlocked = DataManager::weaponGunUnlocked;
    weaponMissileUnlocked = DataManager::weaponMissileUnlocked;
    weaponLaserUnlocked = DataManager::weaponLaserUnlocked;
    weaponLightningUnlocked = DataManager::weaponLightningUnlocked;
    weaponTeslaTowerUnlocked = DataManager::weaponTeslaTowerUnlocked;
}

// Overwrites all five flags, edited or not, so call LoadData first: a new instance holds false in
// each.
void DataManagerShower::SaveData() {
    DataManager::weaponGunUnlocked = weaponGunUnlocked;
    DataManager::weaponMissileUnlocked = weaponMissileUnlocked;
    DataManager::weaponLaserUnlocked = weaponLaserUnlocked;
    DataManager::weaponLightningUnlocked = weaponLightningUnlocked;
    DataManager::weaponTeslaTowerUnlocked = weaponTeslaTowerUnlocked;
    SaveSystem::SaveGameData();
}

void DataManagerShower::ResetData() { DataManager::ResetData(); }

}  // namespace df
