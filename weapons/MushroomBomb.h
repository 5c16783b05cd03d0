// A mushroom bomb on the ground: every fifth physics step it looks for the closest monster and goes
// off when one stands within reach, hurting every monster around it. It has no lifetime.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace df {

class MushroomBomb : public Component {
public:
    static constexpr int32_t kCheckEverySteps = 5;
    static constexpr float kTriggerDistance = 1;
    static constexpr float kBlastRadius = 2;
    static constexpr float kDamage = 1;

    int32_t frameIndex = 0;  // physics steps since the last check

    // Cleared with the monsters after a lost round.
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Explosion();
};

}  // namespace df
