// The scene objects of the weapons: the roster with its gun and launcher templates and the three
// single weapons, the relic weapons and their switch, the gun range ring, and the damage panel.
#pragma once

namespace df {

class AdditionalWeaponManager;
class GunRangeManager;
class Scene;
class Transform;
class WeaponDamageSettlementManager;
class WeaponsManager;

struct WeaponObjects {
    WeaponsManager* weaponsManager = nullptr;
    AdditionalWeaponManager* additionalWeaponManager = nullptr;
    GunRangeManager* gunRangeManager = nullptr;
};

// The weapons go under the base's weapons root, so they switch on and off with the base.
WeaponObjects BuildWeaponObjects(Scene& scene, Transform& weaponsRoot);
// The damage bars of the five bought weapons, on the right edge of the canvas; the missile bar is
// the one the weapons' launchers show and hide.
WeaponDamageSettlementManager* BuildWeaponDamagePanel(Transform& canvas, const WeaponObjects& weapons);

}  // namespace df
