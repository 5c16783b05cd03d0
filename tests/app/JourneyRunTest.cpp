// The main scene end to end, through the real input path: the opening on a first start, the launch,
// the landing, waves fought by the gun, coins and mined diamonds.
#include <gtest/gtest.h>

#include "tests/HeadlessRun.h"

namespace {

TEST(JourneyRun, AFirstStartLaunchesLandsAndFightsItsFirstWaves) {
    std::string script;
    for (int t = 4; t <= 16; ++t) script += std::to_string(t) + " point 960 540\n";  // through the opening lines
    script += "20 click ShipGoButton\n";
    const auto run = df::test::HeadlessRun::Of("--scene main --seconds 120 --seed 1", script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json& dump = run.dump;
    ASSERT_TRUE(dump.is_object()) << run.log;
    EXPECT_EQ(dump["game"]["thisGameState"], "playing");
    EXPECT_TRUE(dump["base"]["on"].get<bool>());
    EXPECT_GE(dump["waves"]["globalWave"].get<int>(), 2) << "waves follow one another";
    EXPECT_EQ(dump["weapons"]["guns"], 1);
    EXPECT_GT(dump["wallet"]["coinCount"].get<int>(), 0) << "killed monsters paid gold";
    EXPECT_GT(dump["mining"]["diamondsFromMining"].get<int>(), 0) << "the diamond robot delivered";
    EXPECT_TRUE(dump["history"]["openingAnimationShowed"].get<bool>());
}

}  // namespace
