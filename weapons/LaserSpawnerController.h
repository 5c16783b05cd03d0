// The laser spawner: when charged, and while a wave is on, it sends one laser across the path of each
// of several random monsters in view.
#pragma once
#include "engine/core/Component.h"

namespace df {

class LaserSpawnerController : public Component {
public:
    static constexpr const char* kLaserTemplatePath = "Bullets/laserBullet";
    static constexpr float kChargeThreshold = 1;
    static constexpr float kStartShort = 0.2f;  // the sweep's middle stands this far short of the monster

    float timer = 0;
    Transform* firePoint = nullptr;
    float weaponSpeed = 1;

    void Start() override { GetData(); }
    void FixedUpdate() override;

    void GetData();
    void Fire();
};

}  // namespace df
