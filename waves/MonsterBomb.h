// The bomber: walks in like any monster but explodes at the base instead of striking it.
#pragma once
#include "waves/Monster.h"

namespace df {

class MonsterBomb : public Monster {
public:
    static constexpr float kExplosionDamage = 3;

    void MeleeAttackMent() override;
    void BombAttack();
};

}  // namespace df
