// Switches each relic weapon on while the player holds at least one relic of its kind.
#pragma once
#include "engine/core/Component.h"

namespace df {

class EnergyShieldController;
class MushroomSpawnerController;
class ShurikenSpawnerController;
class StunMissileLauncher;
class TopLaserController;

class AdditionalWeaponManager : public Component {
public:
    static inline AdditionalWeaponManager* instance = nullptr;

    // Scene objects, set by the scene; any of them may be absent.
    StunMissileLauncher* stunMissileLauncher = nullptr;
    EnergyShieldController* energyShieldController = nullptr;
    MushroomSpawnerController* mushroomSpawnerController = nullptr;
    ShurikenSpawnerController* shurikenSpawnerController = nullptr;
    TopLaserController* topLaserController = nullptr;

    void Awake() override;
    void Start() override { CheckWeapons(); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void CheckWeapons();
};

}  // namespace df
