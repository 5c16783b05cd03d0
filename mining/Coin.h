// A coin from a dead monster: it flies up and out, curves onto the base and adds 1 gold there.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace df {

class Coin : public Component {
public:
    float moveSpeed = 5;
    Vec3 dir;  // not kept at unit length

    // Every coin that has reached the base since the program started, for the state dump.
    static inline int64_t collectedCount = 0;
    static void ResetStaticState() { collectedCount = 0; }

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace df
