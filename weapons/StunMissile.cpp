/*
 * Steers a missile towards a fixed point, gaining speed each physics step until it is near enough
 * to burst. The launcher sets targetPos; Start picks the opening direction that FixedUpdate then
 * bends.
 */
#include "weapons/StunMissile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "fx/EffectManager.h"
#include "waves/Monster.h"
#include "weapons/MonsterField.h"

namespace df {

void StunMissile::Start() {
    // The y part runs from 0 to 0.5, so it never sets off downwards.
    dir = Vec3{Random::value() - 0.5f, Random::value() * 0.5f, Random::value() - 0.5f}.normalized();
}

void StunMissile::FixedUpdate() {
    // Blending shortens dir in a sharp turn: against an opposite target, length 1 becomes 0.8 and
    // the missile slows.
    dir = dir + ((targetPos - transform().position()).normalized() - dir) * kSteer;
    // From speed 1, reaching 5 takes about 40 steps.
    if (speed < kMaxSpeed) speed += kSpeedGain;
    transform().SetPosition(transform().position() + dir * (speed * Time::deltaTime * kFlightScale));
    if (Vec3::Distance(transform().position(), targetPos) < kBurstDistance) Explosion();
}

void StunMissile::Explosion() {
    const Vec3 here = transform().position();
    for (const MonsterField::Entry& entry : MonsterField::Current()) {
        if (!(Vec3::Distance(entry.position, here) < kBlastRadius)) continue;
        entry.monster->Hit(kDamage);
        entry.monster->Stun();
    }
    if (EffectManager* effects = EffectManager::instance)
        effects->SpawnEffect("stunedMissileExplosion", here, Quat::identity());
    Destroy(&gameObject());
}

}  // namespace df
