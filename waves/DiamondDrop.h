// A diamond sprayed out of the fallen base: it flies up, falls under gravity and rests on the ground.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace df {

class DiamondDrop : public Component {
public:
    Vec3 speed;
    int32_t diamonds = 1;  // how many of the lost diamonds this one stands for

    void Awake() override;
    void Update() override;
};

}  // namespace df
