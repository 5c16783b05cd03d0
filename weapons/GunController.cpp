/*
 * Charges a gun in fixed steps and, with a monster in reach, fires a homing bullet and plays a
 * short turret recoil. FixedUpdate checks charge, target and range; Fire then looks up the closest
 * monster again, turns the turret, launches the bullet and starts TurretReturn. fireSpeed and
 * bulletCatapultTime are copies taken by GetData, so a changed value reaches the gun only when
 * GetData runs again.
 */
#include "weapons/GunController.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "progression/DataManager.h"
#include "waves/Monster.h"
#include "weapons/Bullet.h"
#include "weapons/ChargeTimer.h"
#include "weapons/MonsterField.h"

namespace df {
namespace {

// Each tween step reads the local position again and replaces only x, so y and z keep changes made
// meanwhile. The lambdas hold the transform by reference, so it must outlive the tween.
void TweenLocalX(Transform& transform, float to, float seconds) {
    Tween::Float(
        transform.gameObject(), TweenProperty::localPositionX, [&transform] { return transform.localPosition().x; },
        [&transform](float x) {
            Vec3 p = transform.localPosition();
            p.x = x;
            transform.SetLocalPosition(p);
        },
        to, seconds);
}

}  // namespace

void GunController::GetData() {
    fireSpeed = DataManager::getCurrentValueByString("gunSpeed");
    bulletCatapultTime = int32_t(DataManager::getCurrentValueByString("gunCatapult"));
}

Monster* GunController::closestMonster() const { return MonsterField::ClosestInView(transform().position()); }

float GunController::distanceToClosestMonster() const {
    const Monster* target = closestMonster();
    return target ? Vec3::Distance(transform().position(), target->transform().position()) : 0;
}

void GunController::FixedUpdate() {
    ChargeTimer(shootTimer, shootInterval, Time::deltaTime, fireSpeed);
    if (!(shootTimer > shootInterval)) return;
    const Monster* target = closestMonster();
    if (!target) return;
    // The timer is reset only once the range test passes, so a charged gun keeps its charge and
    // fires on the first step that finds the closest monster within range.
    if (Vec3::Distance(transform().position(), target->transform().position()) < DataManager::gunRangeValueCurrent()) {
        shootTimer = 0;
        Fire();
    }
}

void GunController::Fire() {
    Monster* target = closestMonster();
    if (!target) return;
    // The side is judged from world x = 0, not from the gun's own position; a monster at exactly 0
    // counts as left.
    const bool toTheRight = target->transform().position().x > 0;
    const float side = toTheRight ? 1.0f : -1.0f;
    if (gunTopSprite) gunTopSprite->transform().SetLocalEulerAngles({0, toTheRight ? 0.0f : 180.0f, 0});
    if (firePoint) firePoint->SetLocalPosition({side * kFirePointSide, firePoint->position().y, 0});
    // The kick goes away from the target: for a monster on the right, side is 1 and the turret
    // slides to local x -0.05.
    if (gunTopSprite) TweenLocalX(gunTopSprite->transform(), -side * kRecoil, kRecoilSeconds);
    StartCoroutine(TurretReturn());

    GameObject* made = Instantiate(Resources::LoadTemplate(Bullet::kTemplatePath));
    Bullet* bullet = made ? made->GetComponent<Bullet>() : nullptr;
    if (!bullet) return;
    bullet->catapultTime = bulletCatapultTime;
    made->transform().SetPosition(firePoint ? firePoint->position() : transform().position());
    bullet->targetMonster = target;
}

Routine GunController::TurretReturn() {
    co_await Wait(kRecoilSeconds);
    if (!gunTopSprite) co_return;
    Transform& turret = gunTopSprite->transform();
    // The recoil tween ends on this same frame; stop it so the turret stays home.
    Tween::Kill(turret.gameObject());
    turret.SetLocalPosition({0, turret.position().y, 0});
}

}  // namespace df
