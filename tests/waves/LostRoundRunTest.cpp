// End to end: the executable plays the "waves" scene headless, a round with the base switched on
// and no weapons, until the base falls; the state dump shows the lost round.
#include <gtest/gtest.h>

#include "tests/HeadlessRun.h"

namespace {

TEST(LostRoundRun, WithoutWeaponsTheBaseFallsAndTheDumpShowsTheLoss) {
    const auto run = df::test::HeadlessRun::Of("--scene waves --seconds 120 --seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json& dump = run.dump;
    ASSERT_TRUE(dump.is_object()) << run.log;

    EXPECT_EQ(dump["game"]["thisGameState"], "gameOver");
    EXPECT_EQ(dump["wallet"]["coinCount"], 0);
    EXPECT_EQ(dump["wallet"]["diamondCount"], 3);
    const nlohmann::json& base = dump["base"];
    EXPECT_EQ(base["on"], false);
    EXPECT_EQ(base["ruin"], true);
    // The scene's wallet carries 25 gold and 7 diamonds into the round: the gold is lost,
    // half the diamonds (rounded down) are kept and the other half spray out as drops.
    EXPECT_EQ(base["lastDeath"]["goldLost"], 25);
    EXPECT_EQ(base["lastDeath"]["diamondsCarried"], 7);
    EXPECT_EQ(base["lastDeath"]["diamondsKept"], 3);
    EXPECT_EQ(base["lastDeath"]["diamondDrops"], 3);

    const nlohmann::json& waves = dump["waves"];
    EXPECT_GE(waves["globalWave"].get<int>(), 1) << "at least the first wave came";
    EXPECT_GT(waves["monstersAlive"].get<int>(), 0) << "the monsters that won are still on the field";
    EXPECT_EQ(waves["waveState"], "MonsterTime");
    ASSERT_FALSE(waves["settlements"].empty());
    EXPECT_TRUE(waves["settlements"][0]["begun"]);
    EXPECT_EQ(waves["settlements"][0]["goldFromMonster"], 0) << "no weapon killed anything";
}

}  // namespace
