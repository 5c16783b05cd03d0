// A missile: it rises, curves onto a random monster in view and explodes on it, damaging every monster
// within the missile radius, in view or not. It is gone as soon as nothing is in view.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace df {

class Monster;

class Missile : public Component {
public:
    static constexpr float kSteer = 0.2f;  // share of the way dir turns towards the target each step
    static constexpr float kSpeed = 10;
    static constexpr float kHitDistance = 0.2f;

    Vec3 dir;  // not kept at unit length
    Ref<Monster> targetMonster;

    void Start() override;
    void FixedUpdate() override;

    Vec3 dirToTargetMonster() const;
    float distanceToTargetMonster() const;

private:
    void Explode();
    void FaceAlong(Vec3 direction);
};

}  // namespace df
