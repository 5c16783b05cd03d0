/*
 * Drives a monster that walks by its base class's step until it is close enough to the base, then
 * stands and shoots on a timer. Nothing here leads back from shooting to moving, and both states
 * pause while the monster is dying or the game is over.
 */
#include "waves/MonsterShooter.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "progression/DataManager.h"
#include "progression/GameState.h"

namespace df {

void MonsterShooter::FixedUpdate() {
    if (dying()) return;
    if (CurrentGameState::Is(GameState::gameOver)) return;
    switch (thisMonsterShooterState) {
        case MonsterShooterState::moving:
            Monster::FixedUpdate();
            // Taken anew on each moving step, so a changed gun range counts at once: range 6 less
            // 0.5 stops it below 5.5.
            attackRange = DataManager::gunRangeValueCurrent() - distanceFromGunRadius;
            if (distanceToBase() < attackRange || distanceToBase() < kStopDistance)
                thisMonsterShooterState = MonsterShooterState::shooting;
            break;
        case MonsterShooterState::shooting:
            timer += Time::deltaTime;
            scalingSpeed = kShootingWobbleSpeed;
            MonsterScaling();
            if (timer > attackInterval) {
                timer = 0;
                Shoot();
            }
            break;
    }
}

void MonsterShooter::Shoot() {
    Tween::ShakeRotation(transform(), 0.1f, {30, 30, 30}, 30, 30, true);
    Instantiate(Resources::LoadTemplate("Prefab/MonsterBullets/MonsterShooterBullet"),
                transform().position() + Vec3::up() * 0.5f, Quat::identity());
}

}  // namespace df
