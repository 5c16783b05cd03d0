// The top laser: a charge held until a monster is in view, one strike per relic on distinct monsters,
// and a strike that burns its target after a second or ends where a dead target stood.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/LineRenderer.h"
#include "tests/weapons/RelicWeaponsFixture.h"
#include "weapons/TopLaserBullet.h"
#include "weapons/TopLaserController.h"

namespace df::test {
namespace {

using TopLaserControllerTest = RelicWeaponsTest;

// The timer is set above the threshold after the laser's first frame and must read exactly the
// same twenty frames later. A monster in view then releases the strike on the next frame.
TEST_F(TopLaserControllerTest, TheChargeIsHeldUntilAMonsterIsInViewThenFires) {
    Post(kOutOfView);
    auto* laser = RelicWeapon<TopLaserController>(&RelicManager::topLaserCount, 1);
    laser->timer = TopLaserController::kChargeThreshold + 0.01f;
    Frames(20);
    EXPECT_EQ(Count<TopLaserBullet>(), 0u);
    EXPECT_FLOAT_EQ(laser->timer, TopLaserController::kChargeThreshold + 0.01f) << "held, not grown";
    Post({2, 0, 0});
    Frames(1);
    EXPECT_EQ(Count<TopLaserBullet>(), 1u);
    EXPECT_FLOAT_EQ(laser->timer, 0);
}

// Three monsters for two strikes, so there is a choice to make. The set merges equal targets, so
// its size is two only if the strikes chose different monsters.
TEST_F(TopLaserControllerTest, EachRelicStrikesADifferentMonster) {
    for (float x : {1.0f, 2.0f, -2.0f}) Post({x, 0, 0});
    auto* laser = RelicWeapon<TopLaserController>(&RelicManager::topLaserCount, 2);
    laser->timer = TopLaserController::kChargeThreshold + 0.01f;
    Frames(1);
    std::set<Monster*> targets;
    for (const TopLaserBullet* strike : scene->FindObjectsOfType<TopLaserBullet>()) targets.insert(strike->targetMonster.get());
    EXPECT_EQ(targets.size(), 2u);
}

// The strike moves onto its target on the first frame. Half a second in, the beam is wider but has
// done no damage; at about 1.1 seconds it has burned once and is gone.
TEST_F(TopLaserControllerTest, AStrikeThickensThenBurnsItsTargetAfterASecond) {
    Monster* monster = Post({2, 0, 1});
    auto* strike = Make<TopLaserBullet>(TopLaserController::kStrikeTemplatePath);
    strike->targetMonster = monster;
    Frames(1);
    ASSERT_NE(strike->beamLine, nullptr);
    EXPECT_EQ(strike->transform().position(), monster->transform().position());
    // Copied while the beam is young, as the line's own width changes with time.
    const float early = strike->beamLine->startWidth;
    Seconds(0.5f);
    EXPECT_GT(strike->beamLine->startWidth, early);
    EXPECT_FLOAT_EQ(Lost(monster), 0);
    Seconds(0.6f);
    EXPECT_EQ(Count<TopLaserBullet>(), 0u);
    EXPECT_FLOAT_EQ(Lost(monster), TopLaserBullet::kDamage);
}

// Two frames with a living target let the strike take up its place. After the target is destroyed
// it must keep that place and still end on time.
TEST_F(TopLaserControllerTest, AStrikeWhoseTargetDiedStaysWhereItStoodAndEnds) {
    Monster* monster = Post({2, 0, 1});
    auto* strike = Make<TopLaserBullet>(TopLaserController::kStrikeTemplatePath);
    strike->targetMonster = monster;
    Frames(2);
    Destroy(&monster->gameObject());
    Frames(1);
    // Copied before the wait, because the strike no longer exists when the place is compared.
    const Vec3 stood = strike->transform().position();
    Seconds(1.1f);
    EXPECT_EQ(Count<TopLaserBullet>(), 0u);
    EXPECT_EQ(stood, (Vec3{2, 0, 1}));
}

}  // namespace
}  // namespace df::test
