// Debug tool for the player data: load it, save it with edited weapon unlocks, or wipe it.
// Its wipe is also the one the wallet uses.
#pragma once
#include "engine/core/Component.h"

namespace df {

class DataManagerShower : public Component {
public:
    static inline DataManagerShower* instance = nullptr;

    bool weaponGunUnlocked = false;
    bool weaponMissileUnlocked = false;
    bool weaponLaserUnlocked = false;
    bool weaponLightningUnlocked = false;
    bool weaponTeslaTowerUnlocked = false;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void LoadData();
    void SaveData();
    // Needs nothing of the instance, so the wallet's wipe works without the debug tool in the scene.
    static void ResetData();
};

}  // namespace df
