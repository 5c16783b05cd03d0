// The mushroom spawner and its bombs: bombs planted round the edge of the gun range with or without
// monsters, and a bomb that looks for monsters on every fifth physics step only.
#include <gtest/gtest.h>

#include "progression/DataManager.h"
#include "tests/weapons/RelicWeaponsFixture.h"
#include "weapons/MushroomBomb.h"
#include "weapons/MushroomSpawnerController.h"

namespace df::test {
namespace {

using MushroomSpawnerControllerTest = RelicWeaponsTest;

// Nothing is posted here, so no bomb finds a monster and the planted bombs pile up: the count must
// read 1, 2, 3, 4, 5 over the five rounds. A bomb that went off by itself, or a charge that
// planted two, would break that count.
TEST_F(MushroomSpawnerControllerTest, EachChargePlantsABombRoundTheEdgeOfTheGunRange) {
    auto* spawner = RelicWeapon<MushroomSpawnerController>(&RelicManager::mushroomBombCount, 1);
    const float range = DataManager::gunRangeValueCurrent();
    for (int planted = 1; planted <= 5; ++planted) {
        // Set just over the threshold, so the very next frame spends the charge. The timer must
        // then read zero, with no surplus carried into the next charge.
        spawner->timer = MushroomSpawnerController::kChargeThreshold + 0.01f;
        Frames(1);
        EXPECT_FLOAT_EQ(spawner->timer, 0);
        const auto bombs = scene->FindObjectsOfType<MushroomBomb>();
        ASSERT_EQ(bombs.size(), size_t(planted)) << "no monster is needed";
        const Vec3 at = bombs.back()->transform().position();
        EXPECT_FLOAT_EQ(at.y, 0);
        // Each bomb must lie in the band between the two shares of the range read above; the small
        // slack absorbs float rounding on either edge.
        EXPECT_GE(at.magnitude(), MushroomSpawnerController::kNearShare * range - 1e-4f);
        EXPECT_LE(at.magnitude(), MushroomSpawnerController::kFarShare * range + 1e-4f);
    }
}

// The distances bracket the blast: 0.5 and 1.5 from the bomb must be hurt, 3 must not. One monster
// close by sets it off, yet all within the blast lose the same damage.
TEST_F(MushroomSpawnerControllerTest, ABombGoesOffOnItsFifthStepAndHurtsAllAround) {
    Monster* trigger = Post({0.5f, 0, 0});
    Monster* nearby = Post({-1.5f, 0, 0});
    Monster* away = Post({3, 0, 0});
    Ref<MushroomBomb> bomb = Make<MushroomBomb>(MushroomSpawnerController::kBombTemplatePath);
    Frames(MushroomBomb::kCheckEverySteps - 1);
    // The Ref turns false once the bomb is destroyed, so it serves as the test for whether it has
    // gone off.
    ASSERT_TRUE(bomb);
    EXPECT_FLOAT_EQ(Lost(trigger), 0);
    Frames(1);
    EXPECT_FALSE(bomb);
    EXPECT_FLOAT_EQ(Lost(trigger), MushroomBomb::kDamage);
    EXPECT_FLOAT_EQ(Lost(nearby), MushroomBomb::kDamage);
    EXPECT_FLOAT_EQ(Lost(away), 0);
}

// The runner is close only for the steps between checks: one frame passes far away,
// kCheckEverySteps - 2 frames close, and it is moved off before the last step, the one that
// checks. With five steps that is 1 + 3 + 1.
TEST_F(MushroomSpawnerControllerTest, AMonsterPassingBetweenChecksDoesNotSetItOff) {
    Monster* runner = Post(kOutOfView);
    Ref<MushroomBomb> bomb = Make<MushroomBomb>(MushroomSpawnerController::kBombTemplatePath);
    Frames(1);
    runner->transform().SetPosition({0.3f, 0, 0});
    Frames(MushroomBomb::kCheckEverySteps - 2);
    runner->transform().SetPosition({3, 0, 0});
    Frames(1);
    EXPECT_TRUE(bomb) << "the check came after the monster had gone";
    Frames(MushroomBomb::kCheckEverySteps * 10);
    EXPECT_TRUE(bomb) << "a bomb has no lifetime";
}

}  // namespace
}  // namespace df::test
