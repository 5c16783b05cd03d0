// The base of the relic weapons: each gets its own cool-down ring when it is created.
#pragma once
#include "engine/core/Component.h"

namespace df {

class WeaponCDIcon;

class WeaponBase : public Component {
public:
    WeaponCDIcon* weaponCDIcon = nullptr;  // a child, made once and kept while the weapon is off

    void Awake() override;
};

}  // namespace df
