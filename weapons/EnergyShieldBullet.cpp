/*
 * Stuns every monster found in the scene as it starts, then schedules its own removal.
 */
#include "weapons/EnergyShieldBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "waves/Monster.h"

namespace df {

void EnergyShieldBullet::Start() {
    for (Monster* monster : scene().FindObjectsOfType<Monster>()) monster->Stun();
    Destroy(&gameObject(), kLifeSeconds);
}

}  // namespace df
