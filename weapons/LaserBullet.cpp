/*
 * Sweeps a laser head along a line in timed steps, drawing the beam and the burn line and damaging
 * monsters near the head. SetStartPosAndDir has to run before the first step, since it reads the
 * length and places the head. FixedUpdate then calls Advance until pointCount passes laserLength,
 * and schedules the removal.
 */
#include "weapons/LaserBullet.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "progression/DataManager.h"
#include "waves/Monster.h"
#include "weapons/MonsterField.h"
#include "weapons/WeaponDamageSlider.h"

namespace df {
namespace {
// Read at every hit.
const DataManager::Stat kLaserDamage("laserDamage");
}  // namespace

void LaserBullet::SetStartPosAndDir(Vec3 _startPos, Vec3 _dir) {
    laserLength = int32_t(DataManager::getCurrentValueByString("laserLength"));
    dir = _dir;
    // Backs the head up by half the sweep so that _startPos lies in its middle: with a unit _dir
    // and a length of 10, the head starts 0.2 * 10 * 0.5 = 1 unit before it.
    startPos = _startPos - _dir * (kStepLength * float(laserLength) * 0.5f);
}

void LaserBullet::Start() {
    for (LineRenderer* line : {lineA, lineB}) {
        if (!line) continue;
        line->SetPositionCount(0);
        line->transform().SetLocalPosition(Vec3::zero());
    }
}

void LaserBullet::FixedUpdate() {
    // The sweep takes laserLength + 1 steps: with a length of 10 this first holds at pointCount
    // 11.
    if (laserLength < pointCount) {
        // The first schedule wins, so one is enough.
        if (!destroyScheduled_) Destroy(&gameObject(), kLingerSeconds);
        destroyScheduled_ = true;
        return;
    }
    timer += Time::deltaTime;
    if (timer <= kStepSeconds) return;
    timer = 0;
    Advance();
}

void LaserBullet::Advance() {
    const Vec3 origin = transform().position();
    if (lineA) {
        lineA->SetPositionCount(2);
        lineA->SetPosition(0, Vec3::zero());
        // The beam is set before the head moves, so it ends one step behind the newest burn point.
        lineA->SetPosition(1, startPos - origin);
    }
    startPos += dir.normalized() * kStepLength;
    if (lineB) {
        lineB->SetPositionCount(lineB->positionCount() + 1);
        lineB->SetPosition(lineB->positionCount() - 1, startPos - origin);
    }
    ++pointCount;
    if (laserLength < pointCount && lineA) lineA->gameObject().SetActive(false);
    HitNearHead();
}

void LaserBullet::HitNearHead() {
    MonsterField::InViewWithin(startPos, kHitDistance, nearHead_);
    const float damage = kLaserDamage.currentValue();
    for (Monster* monster : nearHead_) {
        monster->Hit(damage);
        if (WeaponDamageSlider* bar = WeaponDamageSlider::laserWeaponDamageSlider) bar->DealDamage(damage);
    }
}

}  // namespace df
