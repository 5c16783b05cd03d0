// One gun on the base: it charges, and when charged and the closest monster in view is within the gun
// range of the gun itself, it turns its turret to that side, recoils and launches a homing bullet.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace df {

class Monster;
class SpriteRenderer;

class GunController : public Component {
public:
    static constexpr float kFirePointSide = 0.3f;  // the fire point's local x on the facing side
    static constexpr float kRecoil = 0.05f;        // how far the turret kicks back from its target
    static constexpr float kRecoilSeconds = 0.1f;

    float shootTimer = 0;
    float shootInterval = 1;  // authored on the template
    int32_t bulletCatapultTime = 0;
    Transform* firePoint = nullptr;
    SpriteRenderer* gunTopSprite = nullptr;  // the turret
    float fireSpeed = 1;

    void Start() override { GetData(); }
    void FixedUpdate() override;

    void GetData();
    void Fire();

    Monster* closestMonster() const;
    float distanceToClosestMonster() const;

private:
    Routine TurretReturn();
};

}  // namespace df
