/*
 * Charges a timer on physics steps while at least one mushroom relic is held, and plants one bomb
 * per full charge at a random bearing. Without the relic the timer stands still.
 */
#include "weapons/MushroomSpawnerController.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "progression/DataManager.h"
#include "relics/RelicManager.h"
#include "weapons/ChargeTimer.h"
#include "weapons/WeaponCDIcon.h"

namespace df {

void MushroomSpawnerController::Start() { timer = kStartTimer; }

void MushroomSpawnerController::FixedUpdate() {
    const RelicManager* relics = RelicManager::instance;
    if (!relics || relics->mushroomBombCount == 0) return;
    if (weaponCDIcon) weaponCDIcon->SetCDCircle(timer / kChargeThreshold);
    ChargeTimer(timer, kChargeThreshold, Time::deltaTime, relics->mushroomSpawnerSpeed());
    if (timer > kChargeThreshold) {
        timer = 0;
        SpawnMushroomBomb();
    }
}

void MushroomSpawnerController::SpawnMushroomBomb() {
    GameObject* bomb = Instantiate(Resources::LoadTemplate(kBombTemplatePath));
    // Centring both values on zero lets the bearing fall in any quadrant; y stays 0.
    const Vec3 d = Vec3{Random::value() - 0.5f, 0, Random::value() - 0.5f}.normalized();
    // A gun range of 10 gives distances from 8 to 10.5, measured from the origin, not from the
    // spawner.
    const float distance = Random::Range(kNearShare, kFarShare) * DataManager::gunRangeValueCurrent();
    if (bomb) bomb->transform().SetPosition(d * distance);
}

}  // namespace df
