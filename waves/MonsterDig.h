// The digger: walks below ground, unseen, untargetable and unhurt, and digs out two units from
// the base; a second later it fights like any monster.
#pragma once
#include "waves/Monster.h"

namespace df {

class MonsterDig : public Monster {
public:
    enum class DigMonsterState : int32_t { digging = 0, diggingOut = 1, moveOnGround = 2 };
    DigMonsterState thisDigMonsterState = DigMonsterState::digging;

    static constexpr float kDigOutDistance = 2;
    static constexpr float kDigOutSeconds = 1;

    void Start() override;
    void FixedUpdate() override;
    void Hit(float damage) override;

private:
    Routine DigOutSequence();
};

}  // namespace df
