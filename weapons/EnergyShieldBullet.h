// One discharge of the energy shield: it stuns every monster on the field, in view or not, and its
// wave fades out after a short while.
#pragma once
#include "engine/core/Component.h"

namespace df {

class EnergyShieldBullet : public Component {
public:
    static constexpr float kLifeSeconds = 2;

    void Start() override;
};

}  // namespace df
