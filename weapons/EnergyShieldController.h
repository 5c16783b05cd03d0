// The energy shield relic weapon: it charges on frame time (the hourglass does not speed it up) and,
// once charged, answers the next hit on the base with a discharge that stuns every monster.
#pragma once
#include "weapons/WeaponBase.h"

namespace df {

class EnergyShieldController : public WeaponBase {
public:
    static inline EnergyShieldController* instance = nullptr;
    static constexpr const char* kBulletTemplatePath = "Bullets/energyShieldBullet";
    static constexpr float kChargeThreshold = 5;
    static constexpr float kStartTimer = 4.9f;

    float timer = 0;
    bool rechargeEnough = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Every hit the base takes, after it has lost life.
    void BaseHit();
    void EnergyShieldWork();
};

}  // namespace df
