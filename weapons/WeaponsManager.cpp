/*
 * Turns the unlock flags and counts in DataManager into weapons on the field. GetWeapons can be
 * run again at any time, as it destroys the earlier copies before building new ones.
 * UpdateWeaponDatas only has existing weapons re-read their stats: a changed count or unlock flag
 * needs GetWeapons.
 */
#include "weapons/WeaponsManager.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "progression/DataManager.h"
#include "weapons/GunController.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/LightningFenceController.h"
#include "weapons/MissileLauncherController.h"
#include "weapons/TeslaTowerController.h"
#include "weapons/WeaponDamageSlider.h"

namespace df {
namespace {

void SwitchOn(Component* weapon, bool on) {
    if (weapon) weapon->gameObject().SetActive(on);
}

template <typename T>
void DestroyAll(std::vector<Ref<T>>& list) {
    // A Ref may already be empty if its weapon was destroyed elsewhere.
    for (T* weapon : list)
        if (weapon) Destroy(&weapon->gameObject());
    list.clear();
}

}  // namespace

// The lists start empty with the manager. Emptying them here would orphan the copies that a switch-on
// of the base may already have built while the roster waited, switched off, for its first activation.
void WeaponsManager::Start() { GetWeapons(); }

void WeaponsManager::GetWeapons() {
    GetGuns();
    GetMissileLaunchers();
    SwitchOn(laserSpawnerObject, DataManager::weaponLaserUnlocked);
    PlaceLightningFence();
    SwitchOn(teslaTowerControllerObject, DataManager::weaponTeslaTowerUnlocked);
    // The bars are looked up in the scene and not through their static pointers, which each bar
    // sets only in its own Start.
    for (WeaponDamageSlider* bar : scene().FindObjectsOfType<WeaponDamageSlider>(true)) bar->CheckShowOrNot();
}

// Returns null if the copy can't be made or lacks the component; both callers leave such a copy
// out of their list.
template <typename T>
T* WeaponsManager::CopyOnCircle(T& original, int i, int n, float radius, float startTurn) {
    GameObject* copy = Instantiate(&original.gameObject(), &transform());
    if (!copy) return nullptr;
    // The division must be in floats, as i / n in integers would put each copy at the start angle.
    // With 4 guns, i = 1 gives 0.25 + 0.375 = 0.625 of a turn, or 225 degrees.
    const float theta = 2 * Mathf::PI * (float(i) / float(n) + startTurn);
    copy->transform().SetLocalPosition(Vec3{std::cos(theta), 0, std::sin(theta)} * radius);
    return copy->GetComponent<T>();
}

void WeaponsManager::GetGuns() {
    // Comes before the unlock check, so a gun that is locked again loses its copies too.
    DestroyAll(gunControllerList);
    if (DataManager::weaponGunUnlocked && gunControllerTemplate) {
        // The fraction is cut off, so 2.9 builds 2 guns, and a count below 1 builds none.
        const int n = int(DataManager::getCurrentValueByString("gunCount"));
        // The template is on only while it is copied, so that the copies come out switched on.
        SwitchOn(gunControllerTemplate, true);
        for (int i = 0; i < n; ++i)
            if (GunController* gun = CopyOnCircle(*gunControllerTemplate, i, n, kGunCircleRadius, kGunCircleStart))
                gunControllerList.push_back(gun);
    }
    // Stands outside the condition so that the template also goes off when the gun is locked; a
    // null template is ignored.
    SwitchOn(gunControllerTemplate, false);
}

void WeaponsManager::GetMissileLaunchers() {
    DestroyAll(missileLauncherList);
    if (DataManager::weaponMissileUnlocked && missileLauncherTemplate) {
        const int n = int(DataManager::getCurrentValueByString("missileCount"));
        SwitchOn(missileLauncherTemplate, true);
        for (int i = 0; i < n; ++i) {
            MissileLauncherController* launcher =
                CopyOnCircle(*missileLauncherTemplate, i, n, kLauncherCircleRadius, kLauncherCircleStart);
            if (!launcher) continue;
            // A copy is built afresh; the bar it reports to lies outside it and is the template's.
            launcher->weaponDamageSlider = missileLauncherTemplate->weaponDamageSlider;
            missileLauncherList.push_back(launcher);
        }
    }
    SwitchOn(missileLauncherTemplate, false);
}

// The fence is placed even while locked, so it already stands right when it is switched on.
void WeaponsManager::PlaceLightningFence() {
    LightningFenceController* fence = lightningFenceControllerObject;
    if (!fence) return;
    SwitchOn(fence, DataManager::weaponLightningUnlocked);
    const float r = DataManager::gunRangeValueCurrent();
    const float l = DataManager::getCurrentValueByString("lightningLength");
    // This equals l / 2 - r: a range of 3 and a length of 2 give x = -2, half a length inside the
    // range limit at -3.
    fence->transform().SetLocalPosition({(2 * r - l) * -0.5f, 0, 0});
    fence->UpdateLightningLine();
}

// Weapons that are switched off re-read their stats as well, so they are up to date when switched
// on. The templates are not refreshed here.
void WeaponsManager::UpdateWeaponDatas() {
    for (GunController* gun : gunControllerList)
        if (gun) gun->GetData();
    for (MissileLauncherController* launcher : missileLauncherList)
        if (launcher) launcher->GetData();
    if (lightningFenceControllerObject) lightningFenceControllerObject->GetData();
    if (laserSpawnerObject) laserSpawnerObject->GetData();
    if (teslaTowerControllerObject) teslaTowerControllerObject->GetData();
}

}  // namespace df
