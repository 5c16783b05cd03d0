// The shooter: walks in until it is inside the gun range by distanceFromGunRadius (or two units
// from the base), then stays there and fires a slow bullet at the base every attackInterval.
#pragma once
#include "waves/Monster.h"

namespace df {

class MonsterShooter : public Monster {
public:
    enum class MonsterShooterState : int32_t { moving = 0, shooting = 1 };
    MonsterShooterState thisMonsterShooterState = MonsterShooterState::moving;
    float timer = 0;
    float attackRange = 0;
    float distanceFromGunRadius = 0.5f;
    float attackInterval = 2;

    static constexpr float kStopDistance = 2;
    static constexpr float kShootingWobbleSpeed = 5;

    void FixedUpdate() override;
    void Shoot();
};

}  // namespace df
