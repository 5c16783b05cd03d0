/*
 * Moves a homing bullet in fixed steps, lands its hit and spawns the follow-up bullet of a bounce.
 * FixedUpdate finds a target if there is none, steps towards it and calls Hit once the gap is
 * small enough; Hit ends this bullet, deals the damage and hands over to Catapult. A bounce is a
 * new bullet that carries the next target and the remaining bounce count.
 */
#include "weapons/Bullet.h"

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "fx/EffectManager.h"
#include "progression/DataManager.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"
#include "weapons/MonsterField.h"
#include "weapons/RelicFactors.h"
#include "weapons/WeaponDamageSlider.h"

namespace df {
namespace {
// Read at every hit.
const DataManager::Stat kGunDamage("gunDamage");
}  // namespace

float Bullet::distanceToMonster() const {
    const Monster* target = targetMonster;
    // Without a target this gives 0, which is below kHitDistance, so a caller must check the
    // target before using it as a hit test.
    return target ? Vec3::Distance(transform().position(), target->transform().position()) : 0;
}

void Bullet::FixedUpdate() {
    if (!targetMonster) targetMonster = MonsterManager::closestMonster(transform().position());
    Monster* target = targetMonster;
    if (!target) {
        Destroy(&gameObject());
        return;
    }
    const Vec3 d = (target->transform().position() - transform().position()).normalized();
    transform().SetPosition(transform().position() + d * (Time::deltaTime * bulletSpeed));
    if (distanceToMonster() < kHitDistance) Hit();
    transform().SetRotation(Quat::LookRotation(d, Vec3::up()));
}

void Bullet::Hit() {
    Destroy(&gameObject());
    const float damage = kGunDamage.currentValue() * RelicFactors::bulletDamageMultiplier();
    targetMonster->Hit(damage);
    if (WeaponDamageSlider* bar = WeaponDamageSlider::gunWeaponDamageSlider) bar->DealDamage(damage);
    if (EffectManager* effects = EffectManager::instance)
        effects->SpawnEffect("bulletHit", transform().position(), Quat::identity());
    Catapult();
}

void Bullet::Catapult() {
    if (catapultTime < 1) return;
    if (MonsterField::Current().size() < 2) return;
    const Vec3 here = transform().position();
    Monster* best = MonsterField::ClosestExcept(here, targetMonster);
    if (!best) return;
    // Paid before the count is copied: a bullet with 2 bounces left spawns one with 1, that one
    // spawns one with 0, and there the chain ends.
    --catapultTime;
    GameObject* made = Instantiate(Resources::LoadTemplate(kTemplatePath), here, Quat::identity());
    if (Bullet* bounce = made ? made->GetComponent<Bullet>() : nullptr) {
        bounce->targetMonster = best;
        bounce->catapultTime = catapultTime;
    }
}

}  // namespace df
