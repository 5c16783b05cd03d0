// The shuriken spawner: a symmetric fan at the closest monster, and shuriken that cut what they pass.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/weapons/RelicWeaponsFixture.h"
#include "weapons/Shuriken.h"
#include "weapons/ShurikenSpawnerController.h"

namespace df::test {
namespace {

using ShurikenSpawnerControllerTest = RelicWeaponsTest;

// The monster at distance 3 is closer than the one behind at 3.5, so the whole fan points to +z.
// The outer directions are (±0.2, 0, 1) scaled to length one, about (±0.196, 0, 0.981).
TEST_F(ShurikenSpawnerControllerTest, ThreeShurikenFanOutSymmetricallyAtTheClosestMonster) {
    Post({0, 0, 3});
    Post({0, 0, -3.5f});
    auto* spawner = RelicWeapon<ShurikenSpawnerController>(&RelicManager::shurikenCount, 3);
    spawner->timer = ShurikenSpawnerController::kChargeThreshold + 0.01f;
    Frames(1);
    EXPECT_FLOAT_EQ(spawner->timer, 0);
    std::vector<Vec3> dirs;
    for (const Shuriken* shuriken : scene->FindObjectsOfType<Shuriken>()) dirs.push_back(shuriken->dir);
    ASSERT_EQ(dirs.size(), 3u);
    // Sorted from left to right, so the comparison does not depend on the order in which the
    // shuriken are found.
    std::sort(dirs.begin(), dirs.end(), [](Vec3 a, Vec3 b) { return a.x < b.x; });
    // Towards +z the side is +x: lateral offsets -0.2, 0 and +0.2 before normalising.
    const Vec3 expected[] = {Vec3{-0.2f, 0, 1}.normalized(), Vec3{0, 0, 1}, Vec3{0.2f, 0, 1}.normalized()};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(dirs[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(dirs[i].z, expected[i].z, 1e-5f) << i;
    }
}

// The spawner has its relic and a full charge, yet it must neither fire nor spend the charge while
// the only monster is out of view.
TEST_F(ShurikenSpawnerControllerTest, AFullChargeWaitsForAMonsterInView) {
    Post(kOutOfView);
    auto* spawner = RelicWeapon<ShurikenSpawnerController>(&RelicManager::shurikenCount, 1);
    spawner->timer = ShurikenSpawnerController::kChargeThreshold + 0.01f;
    Frames(10);
    EXPECT_EQ(Count<Shuriken>(), 0u);
    EXPECT_GT(spawner->timer, ShurikenSpawnerController::kChargeThreshold);
}

// The monster stands 0.5 to the side of the path and is still close on the second step, so it is
// cut again: a hit does not exempt it from the next one.
TEST_F(ShurikenSpawnerControllerTest, AShurikenCutsOnEveryStepItPassesCloseAndIsGoneAfterItsLife) {
    Monster* monster = Post({0, 0, 0.5f});
    auto* shuriken = Make<Shuriken>(ShurikenSpawnerController::kShurikenTemplatePath);
    // Set before the first frame, so the shuriken flies along +x from its first step.
    shuriken->dir = {1, 0, 0};
    Frames(1);
    const float afterOne = Lost(monster);
    EXPECT_FLOAT_EQ(afterOne, Shuriken::kDamage);
    Frames(1);
    EXPECT_GT(Lost(monster), afterOne);
    // Two frames have already run, so this wait takes the shuriken past the end of its life.
    Seconds(Shuriken::kLifeSeconds);
    EXPECT_EQ(Count<Shuriken>(), 0u);
}

}  // namespace
}  // namespace df::test
