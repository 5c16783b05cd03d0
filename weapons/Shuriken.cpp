/*
 * Moves the shuriken along dir each physics step, then hits the monsters near its new position,
 * until the timed destruction set in Start.
 */
#include "weapons/Shuriken.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "waves/Monster.h"
#include "weapons/MonsterField.h"

namespace df {

void Shuriken::Start() { Destroy(&gameObject(), kLifeSeconds); }

void Shuriken::FixedUpdate() {
    transform().SetPosition(transform().position() + dir * (Time::deltaTime * shurikenSpeed));
    const Vec3 here = transform().position();
    // Earlier hits are not remembered: four steps in reach deal 4 * 0.25 = 1.
    for (const MonsterField::Entry& entry : MonsterField::Current())
        if (Vec3::Distance(entry.position, here) < kCutDistance) entry.monster->Hit(kDamage);
}

}  // namespace df
