// The mushroom spawner relic weapon: charged on physics steps, it plants a mushroom bomb around the
// edge of the gun range each time it is charged, whether or not monsters are about.
#pragma once
#include "weapons/WeaponBase.h"

namespace df {

class MushroomSpawnerController : public WeaponBase {
public:
    static constexpr const char* kBombTemplatePath = "Bullets/mushRoomBomb";
    static constexpr float kChargeThreshold = 2;
    static constexpr float kStartTimer = 1.9f;
    // The bomb's distance from the base, as shares of the gun range.
    static constexpr float kNearShare = 0.8f;
    static constexpr float kFarShare = 1.05f;

    float timer = 0;

    void Start() override;
    void FixedUpdate() override;

private:
    void SpawnMushroomBomb();
};

}  // namespace df
