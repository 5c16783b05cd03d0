// The energy shield: it charges without the hourglass and answers each base hit once charged.
#include <gtest/gtest.h>

#include "tests/weapons/RelicWeaponsFixture.h"
#include "weapons/EnergyShieldBullet.h"
#include "weapons/EnergyShieldController.h"

namespace df::test {
namespace {

using EnergyShieldControllerTest = RelicWeaponsTest;

// Each test gets its controller from RelicWeapon and drives it through BaseHit and the public
// timer. A charge is not waited out: a test sets timer to the threshold and steps one frame, after
// which rechargeEnough lets hits discharge. Discharges are counted as live EnergyShieldBullet
// objects, so a count has to be taken before they expire.
TEST_F(EnergyShieldControllerTest, ABaseHitBeforeTheChargeDoesNothing) {
    auto* shield = RelicWeapon<EnergyShieldController>(&RelicManager::energyShieldCount, 1);
    EXPECT_EQ(EnergyShieldController::instance, shield);
    shield->BaseHit();
    Frames(1);
    EXPECT_EQ(Count<EnergyShieldBullet>(), 0u);
}

TEST_F(EnergyShieldControllerTest, TwoBaseHitsInOneFrameFireTwoDischargesThatStunEveryMonster) {
    Monster* inView = Post({2, 0, 0});
    Monster* outOfView = Post(kOutOfView);
    auto* shield = RelicWeapon<EnergyShieldController>(&RelicManager::energyShieldCount, 1);
    shield->timer = EnergyShieldController::kChargeThreshold;
    Frames(1);
    ASSERT_TRUE(shield->rechargeEnough);
    shield->BaseHit();
    // The second hit still fires: within a frame the charge is not used up by the first hit, and
    // rechargeEnough is expected to be down only after the next step.
    shield->BaseHit();
    EXPECT_EQ(Count<EnergyShieldBullet>(), 2u);
    EXPECT_FLOAT_EQ(shield->timer, 0);
    Frames(1);
    EXPECT_FALSE(shield->rechargeEnough) << "the charge starts again";
    EXPECT_TRUE(inView->stun);
    EXPECT_TRUE(outOfView->stun);
    Seconds(2.1f);
    EXPECT_EQ(Count<EnergyShieldBullet>(), 0u);
}

TEST_F(EnergyShieldControllerTest, TheHourglassDoesNotSpeedTheCharge) {
    auto* shield = RelicWeapon<EnergyShieldController>(&RelicManager::energyShieldCount, 1);
    const auto growthOverHalfASecond = [&] {
        shield->timer = 0;
        Seconds(0.5f);
        return shield->timer;
    };
    const float plain = growthOverHalfASecond();
    relics->hourglassCount = 5;
    // Without this check a shield that never charged would pass, since 0 equals 0.
    EXPECT_GT(plain, 0);
    EXPECT_FLOAT_EQ(growthOverHalfASecond(), plain);
}

}  // namespace
}  // namespace df::test
