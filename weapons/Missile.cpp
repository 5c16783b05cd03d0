/*
 * Flies a missile that steers towards a random monster and damages an area when it arrives. Start
 * picks the target and points the flight upwards; each FixedUpdate picks a new target if needed,
 * bends dir, moves and turns along it, and calls Explode once close enough.
 */
#include "weapons/Missile.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "fx/EffectManager.h"
#include "progression/DataManager.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"
#include "weapons/MonsterField.h"
#include "weapons/WeaponDamageSlider.h"

namespace df {
namespace {
// Read at every hit.
const DataManager::Stat kMissileRadius("missileRadius");
const DataManager::Stat kMissileDamage("missileDamage");
}  // namespace

void Missile::Start() {
    targetMonster = MonsterManager::randomMonster();
    dir = Vec3::up();
}

Vec3 Missile::dirToTargetMonster() const {
    const Monster* target = targetMonster;
    // Zero without a target, so the steering in FixedUpdate then pulls dir towards zero instead of
    // towards a monster.
    return target ? (target->transform().position() - transform().position()).normalized() : Vec3::zero();
}

float Missile::distanceToTargetMonster() const {
    const Monster* target = targetMonster;
    return target ? Vec3::Distance(target->transform().position(), transform().position()) : 0;
}

void Missile::FixedUpdate() {
    if (!targetMonster) targetMonster = MonsterManager::randomMonster();
    // Any monster in view keeps the missile flying, target or not; with none in view it is removed
    // without exploding.
    if (!MonsterField::AnyInView()) {
        Destroy(&gameObject());
        return;
    }
    // Closes a kSteer share of the gap to the target direction, which bends the path instead of
    // turning at once. dir is not normalised, so the speed varies with its length: halfway between
    // up and a level direction the length is about 0.71.
    dir = dir + (dirToTargetMonster() - dir) * kSteer;
    transform().SetPosition(transform().position() + dir * (Time::deltaTime * kSpeed));
    FaceAlong(dir);
    // The target is tested first because the distance is 0 without one, and Explode reads the
    // target's position.
    if (targetMonster && distanceToTargetMonster() < kHitDistance) Explode();
}

void Missile::Explode() {
    // Centres the blast on the target itself rather than on a point up to kHitDistance away.
    transform().SetPosition(targetMonster->transform().position());
    Destroy(&gameObject());
    const Vec3 here = transform().position();
    const float radius = kMissileRadius.currentValue();
    const float damage = kMissileDamage.currentValue();
    for (const MonsterField::Entry& entry : MonsterField::Current()) {
        // The radius is exclusive: a monster exactly at that distance is not hit.
        if (!(Vec3::Distance(entry.position, here) < radius)) continue;
        entry.monster->Hit(damage);
        if (WeaponDamageSlider* bar = WeaponDamageSlider::missileWeaponDamageSlider) bar->DealDamage(damage);
    }
    if (EffectManager* effects = EffectManager::instance) effects->SpawnEffect("missileExplosion", here, Quat::identity());
}

// Seen from the camera, the nose points along the flight: the sprite lies in the plane that faces it.
void Missile::FaceAlong(Vec3 direction) {
    const Camera* camera = Camera::main();
    const Vec3 towardsCamera = camera ? -camera->transform().forward() : Vec3::up();
    transform().SetRotation(Quat::LookRotation(direction, towardsCamera));
}

}  // namespace df
