// The ox: runs straight across the field in its herd's direction, never strikes, and leaves
// without reward 25 s after it appeared unless it was killed before.
#pragma once
#include "waves/Monster.h"

namespace df {

class MonsterOX : public Monster {
public:
    Vec3 monsterRunDir;  // set by the "oxGroup" pattern; zero stands still

    static constexpr float kLifetimeSeconds = 25;

    void Start() override;
    void FixedUpdate() override;
    void RunAway();
};

}  // namespace df
