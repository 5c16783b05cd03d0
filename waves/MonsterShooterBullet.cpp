/*
 * Steers the bullet straight at the base every frame and, once within reach, destroys it and takes
 * life from the base.
 */
#include "waves/MonsterShooterBullet.h"

#include "engine/core/Scene.h"
#include "waves/Base.h"

namespace df {

void MonsterShooterBullet::Update() {
    // Keeps a bullet that has hit, and is waiting to be destroyed, from hitting again.
    if (gameObject().destroyRequested()) return;
    const Vec3 base = Base::instance ? Base::instance->transform().position() : Vec3::zero();
    const Vec3 position = transform().position();
    const float distance = Vec3::Distance(base, position);
    transform().SetPosition(position + (base - position).normalized() * (Time::deltaTime * kSpeed));
    if (distance < kHitDistance) {
        Destroy(&gameObject());
        if (Base::instance) Base::instance->Hit(kDamage);
    }
}

}  // namespace df
