// One top-laser strike: a beam from the sky that thickens on its target for a second, then burns it.
// A strike whose target died stays where the target was and still flashes, without damage.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace df {

class LineRenderer;
class Monster;

class TopLaserBullet : public Component {
public:
    static constexpr float kWidthPerSecond = 0.05f;
    static constexpr float kBurnSeconds = 1;
    static constexpr float kDamage = 10;
    static constexpr Vec3 kEffectOffset{0, 0.5f, 0};

    Ref<Monster> targetMonster;
    float timer = 0;
    LineRenderer* beamLine = nullptr;  // found among the children

    void Start() override;
    void Update() override;
};

}  // namespace df
