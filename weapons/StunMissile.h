// A stunning missile: it leaves in a random, mostly upward direction, curves onto its ground point
// and bursts there, hurting and stunning every monster close by.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace df {

class StunMissile : public Component {
public:
    static constexpr float kSteer = 0.1f;  // share of the way dir turns towards the target each step
    static constexpr float kMaxSpeed = 5;
    static constexpr float kSpeedGain = 0.1f;
    static constexpr float kFlightScale = 4;
    static constexpr float kBurstDistance = 0.5f;
    static constexpr float kBlastRadius = 1;
    static constexpr float kDamage = 2;

    Vec3 targetPos;  // world
    Vec3 dir;        // not kept at unit length
    float speed = 1;  // set on the template

    void Start() override;
    void FixedUpdate() override;
    void Explosion();
};

}  // namespace df
