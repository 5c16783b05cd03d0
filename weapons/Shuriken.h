// A shuriken: it flies straight on for a few seconds and cuts every monster it passes, a little on
// every physics step the monster stays close.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace df {

class Shuriken : public Component {
public:
    static constexpr float kLifeSeconds = 5;
    static constexpr float kCutDistance = 1;
    static constexpr float kDamage = 0.25f;

    Vec3 dir;                 // unit length
    float shurikenSpeed = 1;  // set on the template

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace df
