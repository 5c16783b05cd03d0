/*
 * Counts physics steps and, on each fifth, measures the nearest monster to decide whether to call
 * Explosion. The bomb also listens for the field being cleared, from Awake until OnDestroy, and
 * removes itself then.
 */
#include "weapons/MushroomBomb.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "fx/EffectManager.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"
#include "weapons/MonsterField.h"

namespace df {

void MushroomBomb::Awake() {
    MonsterManager::fieldCleared.Subscribe(*this, [this] { Destroy(&gameObject()); });
}

// Ends the subscription made in Awake, whose callback uses this object.
void MushroomBomb::OnDestroy() { MonsterManager::fieldCleared.Unsubscribe(*this); }

void MushroomBomb::FixedUpdate() {
    if (++frameIndex < kCheckEverySteps) return;
    frameIndex = 0;
    const std::vector<MonsterField::Entry>& monsters = MonsterField::Current();
    // Protects the front() below, which needs at least one entry.
    if (monsters.empty()) return;
    const Vec3 here = transform().position();
    float closest = Vec3::Distance(monsters.front().position, here);
    for (const MonsterField::Entry& entry : monsters) closest = std::min(closest, Vec3::Distance(entry.position, here));
    if (closest < kTriggerDistance) Explosion();
}

void MushroomBomb::Explosion() {
    // Destruction is asked for first, yet the position is still read afterwards, so the object
    // must last through this call.
    Destroy(&gameObject());
    const Vec3 here = transform().position();
    if (EffectManager* effects = EffectManager::instance) effects->SpawnEffect("mushRoomExplosion", here, Quat::identity());
    // The blast reaches 2 while the trigger is 1, so monsters that did not set it off are hurt
    // too.
    for (const MonsterField::Entry& entry : MonsterField::Current())
        if (Vec3::Distance(entry.position, here) < kBlastRadius) entry.monster->Hit(kDamage);
}

}  // namespace df
