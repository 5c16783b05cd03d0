// One laser: a beam from the spawner to a head that sweeps sideways in steps of 0.2 units, leaving a
// burn line behind it and damaging every monster in view near the head at each step.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace df {

class LineRenderer;
class Monster;

class LaserBullet : public Component {
public:
    static constexpr float kStepLength = 0.2f;
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kHitDistance = 0.25f;
    static constexpr float kLingerSeconds = 1;  // the burn line stays this long after the last step

    float timer = 0;
    LineRenderer* lineA = nullptr;  // the beam
    LineRenderer* lineB = nullptr;  // the burn line
    Vec3 startPos;  // world: the head
    Vec3 dir;
    int32_t pointCount = 0;
    int32_t laserLength = 0;

    void Start() override;
    void FixedUpdate() override;

    void SetStartPosAndDir(Vec3 _startPos, Vec3 _dir);

private:
    void Advance();
    void HitNearHead();
    bool destroyScheduled_ = false;
    std::vector<Monster*> nearHead_;  // kept between steps to spare the allocations
};

}  // namespace df
