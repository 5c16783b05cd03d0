// A gun bullet: homes on its monster, deals the gun damage read at the moment of the hit, and may
// bounce on to the monster closest to it ("catapult") while it has bounces left.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace df {

class Monster;

class Bullet : public Component {
public:
    static constexpr const char* kTemplatePath = "Bullets/gunBullet";
    static constexpr float kHitDistance = 0.2f;

    Ref<Monster> targetMonster;
    float bulletSpeed = 8;  // authored on the template
    int32_t catapultTime = 0;

    void FixedUpdate() override;

    float distanceToMonster() const;
    void SetCatapultTime(int32_t count) { catapultTime = count; }
    void Catapult();

private:
    void Hit();
};

}  // namespace df
