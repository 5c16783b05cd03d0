// The stunning missile launcher relic weapon: charged on physics steps, it holds a full charge until
// some monster is in view, then lays a volley of stunning missiles along the line from the base
// through the closest monster, one missile every tenth of a second.
#pragma once
#include "weapons/WeaponBase.h"

namespace df {

class StunMissileLauncher : public WeaponBase {
public:
    static constexpr const char* kMissileTemplatePath = "Bullets/stunedMissile";
    static constexpr float kChargeThreshold = 3;
    static constexpr float kStartTimer = 2.9f;
    static constexpr float kAimStep = 0.1f;           // each aim point moves this much more than the last
    static constexpr float kVolleyIntervalSeconds = 0.1f;

    float timer = 0;

    void Start() override;
    void FixedUpdate() override;

private:
    Routine Fire();
};

}  // namespace df
