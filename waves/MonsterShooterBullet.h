// The shooter's slow glob: flies straight at the base and costs it half a point of life.
#pragma once
#include "engine/core/Component.h"

namespace df {

class MonsterShooterBullet : public Component {
public:
    static constexpr float kSpeed = 0.75f * 3;
    static constexpr float kHitDistance = 0.5f;
    static constexpr float kDamage = 0.5f;

    void Update() override;
};

}  // namespace df
