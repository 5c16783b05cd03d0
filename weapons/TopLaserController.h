// The top laser relic weapon: charged on frame time, it holds a full charge until some monster is in
// view, then calls a strike from the sky down on as many random monsters in view as it has relics.
#pragma once
#include "weapons/WeaponBase.h"

namespace df {

class TopLaserController : public WeaponBase {
public:
    static constexpr const char* kStrikeTemplatePath = "Bullets/topLaserBullet";
    static constexpr float kChargeThreshold = 3;
    static constexpr float kStartTimer = 2.9f;

    float timer = 0;

    void Start() override;
    void Update() override;

private:
    void Fire();
};

}  // namespace df
