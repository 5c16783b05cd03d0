// The tesla tower: when charged, and while a wave is on, it releases a chain discharge, and with the
// "teslaTowerTriggerAgain" chance a second one 0.2 s later.
#pragma once
#include "engine/core/Component.h"

namespace df {

class TeslaTowerController : public Component {
public:
    static constexpr const char* kChainTemplatePath = "Bullets/lightningChainBullet";
    static constexpr float kChargeThreshold = 2;
    static constexpr float kTriggerAgainDelay = 0.2f;

    float timer = 0;
    Transform* firePoint = nullptr;
    float weaponSpeed = 1;

    void Start() override { GetData(); }
    void FixedUpdate() override;

    void GetData();
    void Fire();

private:
    Routine TriggerAgain();
};

}  // namespace df
