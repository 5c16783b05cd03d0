// The energy shield answers the base itself: every hit the base takes while the shield is charged
// fires a discharge of its own, also two hits within one frame.
#include <gtest/gtest.h>

#include "tests/weapons/RelicWeaponsFixture.h"
#include "weapons/EnergyShieldBullet.h"
#include "weapons/EnergyShieldController.h"

namespace df::test {
namespace {

using EnergyShieldBaseHitTest = RelicWeaponsTest;

TEST_F(EnergyShieldBaseHitTest, TwoHitsOnTheBaseInOneFrameFireTwoDischarges) {
    Monster* far = Post(kOutOfView);
    auto* shield = RelicWeapon<EnergyShieldController>(&RelicManager::energyShieldCount, 1);
    shield->timer = EnergyShieldController::kChargeThreshold;
    Frames(1);
    ASSERT_TRUE(shield->rechargeEnough);
    const float life = base->lifeCurrent;
    base->Hit(1);
    base->Hit(1);
    EXPECT_LT(base->lifeCurrent, life) << "the hits still hurt the base";
    EXPECT_EQ(Count<EnergyShieldBullet>(), 2u);
    Frames(1);
    EXPECT_TRUE(far->stun) << "a discharge stuns beyond the gun range";
    base->Hit(1);
    EXPECT_EQ(Count<EnergyShieldBullet>(), 2u) << "the charge starts again from 0";
}

}  // namespace
}  // namespace df::test
