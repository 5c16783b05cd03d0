// A diamond sprayed out of the fallen base: it flies up, falls under gravity and rests on the ground.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace df {

class DiamondDrop : public Component {
public:
    Vec3 speed;

    void Awake() override;
    void Update() override;
};

}  // namespace df
