#include "waves/MonsterBomb.h"

#include "engine/core/Scene.h"
#include "fx/EffectManager.h"
#include "waves/Base.h"
#include "waves/LifeSlider.h"

namespace df {

void MonsterBomb::MeleeAttackMent() {
    if (distanceToBase() < 1)
        BombAttack();
    else
        MoveToBase();
}

// No Dead: a bomber that reaches the base pays no gold and leaves no body.
void MonsterBomb::BombAttack() {
    Destroy(&gameObject());
    if (EffectManager::instance)
        EffectManager::instance->SpawnEffect("monsterBombExplosionEffect", transform().position(), Quat::identity());
    if (Base::instance) Base::instance->Hit(kExplosionDamage);
    if (LifeSlider* bar = lifeSlider) bar->UpdateValue(0);
}

}  // namespace df
