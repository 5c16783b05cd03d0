// Relics taken through the registry act on the battlefield at once.
#include <gtest/gtest.h>

#include "tests/waves/WavesFixture.h"

namespace df::test {
namespace {

// Takes relics from the registry and hits a monster of ten life to see whether the anchors finish
// it off. Three anchors set the share to 3 * 0.2 = 0.6: at 7 life the monster stands, at 6 it is
// on the limit, which counts, and its life drops to 0.
TEST_F(WavesTest, ThreeAnchorsKillAMonsterLeftAtSixtyPercentOrLess) {
    for (int i = 0; i < 3; ++i) relics->GetRelic("anchor");
    RegisterMonsterTemplate("ten", Walker(10));
    Monster* monster = Spawn("ten", {9, 0, 0});
    ASSERT_NE(monster, nullptr);
    monster->Hit(3);
    EXPECT_FLOAT_EQ(monster->lifeCurrent, 7);
    EXPECT_FALSE(monster->gameObject().destroyRequested()) << "70 % is above the anchors' share";
    monster->Hit(1);
    EXPECT_EQ(monster->lifeCurrent, 0);
    EXPECT_TRUE(monster->gameObject().destroyRequested()) << "60 % is at the anchors' share";
}

TEST_F(WavesTest, DroppingTheRelicsLetsAMonsterSurviveTheSameHit) {
    for (int i = 0; i < 3; ++i) relics->GetRelic("anchor");
    relics->ResetData();
    RegisterMonsterTemplate("ten", Walker(10));
    Monster* monster = Spawn("ten", {9, 0, 0});
    // Leaves the same 6 life that was deadly with three anchors.
    monster->Hit(4);
    EXPECT_FLOAT_EQ(monster->lifeCurrent, 6);
    EXPECT_FALSE(monster->gameObject().destroyRequested());
}

}  // namespace
}  // namespace df::test
