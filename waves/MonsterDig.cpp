/*
 * Runs the digger through three states: it walks with the common step while hidden, stands still
 * while it digs out, then takes the common step again in the open. Hits count in the last state
 * alone.
 */
#include "waves/MonsterDig.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "fx/EffectManager.h"

namespace df {

void MonsterDig::Start() {
    Monster::Start();
    if (monsterSprite) monsterSprite->gameObject().SetActive(false);
    // Undoes what Awake set, keeping the digger out of the in-view queries until it surfaces.
    available = false;
}

void MonsterDig::FixedUpdate() {
    switch (thisDigMonsterState) {
        case DigMonsterState::digging:
            Monster::FixedUpdate();
            if (!dying() && distanceToBase() < kDigOutDistance) {
                // Set before the coroutine starts, so the next step cannot start a second one.
                thisDigMonsterState = DigMonsterState::diggingOut;
                StartCoroutine(DigOutSequence());
            }
            break;
        case DigMonsterState::diggingOut:
            break;
        case DigMonsterState::moveOnGround:
            Monster::FixedUpdate();
            break;
    }
}

void MonsterDig::Hit(float damage) {
    if (thisDigMonsterState == DigMonsterState::moveOnGround) Monster::Hit(damage);
}

Routine MonsterDig::DigOutSequence() {
    if (EffectManager::instance)
        EffectManager::instance->SpawnEffect("digOutEffect", transform().position(), Quat::identity());
    co_await Wait(kDigOutSeconds);
    thisDigMonsterState = DigMonsterState::moveOnGround;
    if (monsterSprite) monsterSprite->gameObject().SetActive(true);
    available = true;
}

}  // namespace df
