/*
 * Builds the weapons part of the state dump from the roster, the current scene and the static
 * damage bars. The values are read anew at each call and nothing is cached, so the section shows
 * the state at the moment of the dump.
 */
#include "weapons/WeaponStateDump.h"

#include "engine/core/Scene.h"
#include "engine/platform/StateDump.h"
#include "weapons/Bullet.h"
#include "weapons/LaserBullet.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/LightningChainBullet.h"
#include "weapons/LightningFenceController.h"
#include "weapons/Missile.h"
#include "weapons/TeslaTowerController.h"
#include "weapons/WeaponDamageSlider.h"
#include "weapons/WeaponsManager.h"

namespace df {
namespace {

template <typename T>
size_t Live(Scene& scene) {
    return scene.FindObjectsOfType<T>().size();
}

// A missing weapon counts as off.
bool On(const Component* weapon) { return weapon && weapon->gameObject().activeInHierarchy(); }

// Starting from an empty object makes the result {} and not null when no bar is registered.
nlohmann::json DamageTotals() {
    nlohmann::json totals = nlohmann::json::object();
    const std::pair<const char*, WeaponDamageSlider*> bars[] = {
        {"gun", WeaponDamageSlider::gunWeaponDamageSlider},
        {"missile", WeaponDamageSlider::missileWeaponDamageSlider},
        {"laser", WeaponDamageSlider::laserWeaponDamageSlider},
        {"lightning", WeaponDamageSlider::lightningWeaponDamageSlider},
        {"teslaTower", WeaponDamageSlider::teslaTowerWeaponDamageSlider},
    };
    // An unregistered bar gets no key, which tells it apart from a bar whose total is 0.
    for (auto [name, bar] : bars)
        if (bar) totals[name] = bar->damageTotal;
    return totals;
}

nlohmann::json WeaponsSection() {
    const WeaponsManager* roster = WeaponsManager::instance;
    Scene* scene = Scene::current();
    // Without a roster or a scene the whole section becomes a JSON null.
    if (!roster || !scene) return nullptr;
    // The JSON library makes an object of this list because each entry is a pair that begins with
    // a string; one entry of another shape would turn it all into an array.
    return {
        {"guns", roster->gunControllerList.size()},
        {"missileLunchers", roster->missileLauncherList.size()},
        {"laserSpawnerOn", On(roster->laserSpawnerObject)},
        {"lightningFenceOn", On(roster->lightningFenceControllerObject)},
        {"teslaTowerOn", On(roster->teslaTowerControllerObject)},
        {"bullets", Live<Bullet>(*scene)},
        {"missiles", Live<Missile>(*scene)},
        {"lasers", Live<LaserBullet>(*scene)},
        {"chains", Live<LightningChainBullet>(*scene)},
        {"damageThisWave", DamageTotals()},
    };
}

}  // namespace

// Only stores the function; it has to be called before a dump is collected for the section to
// appear.
void RegisterWeaponStateDump() { StateDump::Register("weapons", WeaponsSection); }

}  // namespace df
