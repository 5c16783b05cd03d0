// One missile launcher: charged on frame time, it launches a missile whenever a wave is on and some
// monster is in view. Its first missile comes soon after it is made.
#pragma once
#include "engine/core/Component.h"

namespace df {

class WeaponDamageSlider;

class MissileLauncherController : public Component {
public:
    static constexpr const char* kMissileTemplatePath = "Bullets/missile";
    static constexpr float kChargeThreshold = 2;
    static constexpr float kStartTimer = 1.9f;

    float timer = 0;
    WeaponDamageSlider* weaponDamageSlider = nullptr;  // the missile bar, outside the launcher
    Transform* firePoint = nullptr;
    float fireSpeed = 1;

    void Start() override;
    void Update() override;

    void GetData();
    void CheckWeaponActive();
    void SwitchOnWeapon();
    void SwitchOffWeapon();
    void Fire();
};

}  // namespace df
