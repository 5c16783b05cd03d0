// The mushroom spawner and its bombs: bombs planted round the edge of the gun range with or without
// monsters, and a bomb that looks for monsters on every fifth physics step only.
#include <gtest/gtest.h>

#include "progression/DataManager.h"
#include "tests/weapons/RelicWeaponsFixture.h"
#include "weapons/MushRoomBomb.h"
#include "weapons/MushRoomSpawnerController.h"

namespace df::test {
namespace {

using MushRoomSpawnerControllerTest = RelicWeaponsTest;

// Tests the spawner and the bomb apart. The spawner is made to plant by pushing its timer past the
// threshold and stepping one frame, and where the bombs lie is then measured from the origin.
// Bombs made directly from the template are stepped a set number of frames, because a bomb looks
// for monsters only on every kCheckEverySteps-th step counted from its creation. A Ref to the bomb
// turns false once it has gone off.
TEST_F(MushRoomSpawnerControllerTest, EachChargePlantsABombRoundTheEdgeOfTheGunRange) {
    auto* spawner = RelicWeapon<MushRoomSpawnerController>(&RelicManager::mushroomBombCount, 1);
    const float range = DataManager::gunRangeValueCurrent();
    for (int planted = 1; planted <= 5; ++planted) {
        spawner->timer = MushRoomSpawnerController::kChargeThreshold + 0.01f;
        Frames(1);
        EXPECT_FLOAT_EQ(spawner->timer, 0);
        const auto bombs = scene->FindObjectsOfType<MushRoomBomb>();
        ASSERT_EQ(bombs.size(), size_t(planted)) << "no monster is needed";
        const Vec3 at = bombs.back()->transform().position();
        EXPECT_FLOAT_EQ(at.y, 0);
        // The place varies, so only its bounds are checked: between kNearShare and kFarShare of
        // the gun range, with 1e-4 for rounding.
        EXPECT_GE(at.magnitude(), MushRoomSpawnerController::kNearShare * range - 1e-4f);
        EXPECT_LE(at.magnitude(), MushRoomSpawnerController::kFarShare * range + 1e-4f);
    }
}

TEST_F(MushRoomSpawnerControllerTest, ABombGoesOffOnItsFifthStepAndHurtsAllAround) {
    Monster* trigger = Post({0.5f, 0, 0});
    Monster* nearby = Post({-1.5f, 0, 0});
    Monster* away = Post({3, 0, 0});
    Ref<MushRoomBomb> bomb = Make<MushRoomBomb>(MushRoomSpawnerController::kBombTemplatePath);
    // Four of the five steps pass with a monster only 0.5 away, and nothing may happen before the
    // fifth.
    Frames(MushRoomBomb::kCheckEverySteps - 1);
    ASSERT_TRUE(bomb);
    EXPECT_FLOAT_EQ(Lost(trigger), 0);
    Frames(1);
    EXPECT_FALSE(bomb);
    EXPECT_FLOAT_EQ(Lost(trigger), MushRoomBomb::kDamage);
    // The blast reaches further than the trigger alone: 1.5 from the bomb is inside it, 3 is not.
    EXPECT_FLOAT_EQ(Lost(nearby), MushRoomBomb::kDamage);
    EXPECT_FLOAT_EQ(Lost(away), 0);
}

TEST_F(MushRoomSpawnerControllerTest, AMonsterPassingBetweenChecksDoesNotSetItOff) {
    Monster* runner = Post(kOutOfView);
    Ref<MushRoomBomb> bomb = Make<MushRoomBomb>(MushRoomSpawnerController::kBombTemplatePath);
    Frames(1);
    runner->transform().SetPosition({0.3f, 0, 0});
    // One step has run and three follow, so the monster stands beside the bomb for steps two to
    // four and is moved off before the check on step five.
    Frames(MushRoomBomb::kCheckEverySteps - 2);
    runner->transform().SetPosition({3, 0, 0});
    Frames(1);
    EXPECT_TRUE(bomb) << "the check came after the monster had gone";
    // Ten more checks go by with the monster 3 units away, too far to set the bomb off.
    Frames(MushRoomBomb::kCheckEverySteps * 10);
    EXPECT_TRUE(bomb) << "a bomb has no lifetime";
}

}  // namespace
}  // namespace df::test
