/*
 * Builds the waves' battlefield, hangs the weapons on its base and adds a HUD with their damage
 * panel. BuildWeaponsShowcaseScene wraps BuildWeaponsScene: it writes unlocks and levels into the
 * DataManager statics first, builds, and then moves the starting wave on the finished scene.
 */
#include "scene/WeaponsScene.h"

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "progression/DataManager.h"
#include "scene/WavesScene.h"
#include "scene/WeaponObjects.h"
#include "waves/Base.h"
#include "waves/MonsterManager.h"

namespace df {
namespace {

constexpr int kShowcaseWave = 15;  // the boss wave: brutes with special kinds
constexpr int kShowcaseLevel = 3;

}  // namespace

// The waves scene comes first because the base it holds is what carries the weapons. Without a
// Base that has a weaponsRoot the function logs and returns, leaving a battlefield with neither
// weapons nor HUD.
void BuildWeaponsScene(Scene& scene) {
    BuildWavesScene(scene);
    GameObject* baseObject = scene.Find("Base");
    Base* base = baseObject ? baseObject->GetComponent<Base>() : nullptr;
    if (!base || !base->weaponsRoot) {
        LogWarning("the battlefield has no base to carry the weapons");
        return;
    }
    const WeaponObjects weapons = BuildWeaponObjects(scene, base->weaponsRoot->transform());
    GameObject* hud = scene.CreateGameObject("HUD");
    hud->AddComponent<Canvas>();
    BuildWeaponDamagePanel(hud->transform(), weapons);
}

void BuildWeaponsShowcaseScene(Scene& scene) {
    DataManager::weaponGunUnlocked = DataManager::weaponMissileUnlocked = DataManager::weaponLaserUnlocked =
        DataManager::weaponLightningUnlocked = DataManager::weaponTeslaTowerUnlocked = true;
    for (int32_t* level : {&DataManager::gunCountLevel, &DataManager::gunSpeedLevel, &DataManager::gunCatapultLevel,
                           &DataManager::missileCountLevel, &DataManager::missileSpeedLevel, &DataManager::laserCountLevel, &DataManager::laserSpeedLevel,
                           &DataManager::lightningSpeedLevel, &DataManager::teslaTowerSpeedLevel,
                           &DataManager::baseLifeMaxLevel})
        *level = kShowcaseLevel;
    BuildWeaponsScene(scene);
    // The start wave belongs to a component that the build creates, so it can be set only
    // afterwards; if the object or its component is absent, the start stays as built.
    if (GameObject* director = scene.Find("MonsterManager"))
        if (auto* waves = director->GetComponent<MonsterManager>()) waves->waveIndexStart = kShowcaseWave;
}

}  // namespace df
