/*
 * Runs on one timer: each frame draws the width, follows the target and only then advances the
 * time, so the final hit and its effect happen at the place just followed.
 */
#include "weapons/TopLaserBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "fx/EffectManager.h"
#include "waves/Monster.h"

namespace df {

void TopLaserBullet::Start() { beamLine = GetComponentInChildren<LineRenderer>(); }

void TopLaserBullet::Update() {
    // Uses the time before this frame's step: the first frame draws width 0, half a second gives
    // 0.025.
    if (beamLine) beamLine->startWidth = beamLine->endWidth = timer * kWidthPerSecond;
    if (Monster* target = targetMonster) transform().SetPosition(target->transform().position());
    timer += Time::deltaTime;
    if (!(timer > kBurnSeconds)) return;
    timer = 0;
    if (Monster* target = targetMonster) target->Hit(kDamage);
    if (EffectManager* effects = EffectManager::instance)
        effects->SpawnEffect("topLaserHitEffect", transform().position() + kEffectOffset, Quat::identity());
    Destroy(&gameObject());
}

}  // namespace df
