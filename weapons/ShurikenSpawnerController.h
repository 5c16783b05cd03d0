// The shuriken spawner relic weapon: charged on frame time, it throws a symmetric fan of shuriken,
// one per shuriken relic, at the closest monster in view.
#pragma once
#include "weapons/WeaponBase.h"

namespace df {

class ShurikenSpawnerController : public WeaponBase {
public:
    static constexpr const char* kShurikenTemplatePath = "Bullets/shurikenBullet";
    static constexpr float kChargeThreshold = 3;
    static constexpr float kStartTimer = 2.9f;
    static constexpr float kFanSpread = 0.1f;  // sideways share between neighbouring shuriken, halved

    float timer = 0;

    void Start() override;
    void Update() override;

private:
    void Fire();
};

}  // namespace df
