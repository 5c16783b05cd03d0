// The main scene end to end, through the real input path: the opening on a first start, the launch,
// the landing, waves fought by the gun, coins and mined diamonds.
#include <gtest/gtest.h>

#include "tests/HeadlessRun.h"
#include "tests/app/JourneyScript.h"

namespace {

using df::test::JourneyScript;
using df::test::RunMain;

// Each test writes timed input, runs the game for a set number of seconds and checks the state
// dumped when the run stops. A moment in the middle is reached by starting over with the same
// script and a shorter duration, which works because the seed is fixed too. The test of an
// interrupted opening differs: its runs share one saved game, so their order matters.
constexpr int kSlowDown = 1, kStop = 2;

// The script taps at 6, 7 and so on up to 11 seconds. The three runs stop around those taps: 3
// falls while the stars slow down, 5.9 just before the first tap, and 11.5 half a second after the
// last.
TEST(JourneyRun, AFirstStartSlowsTheStarsThenPlaysGameOpenBeforeTheLaunchButtonShows) {
    JourneyScript script;
    script.Key(2, "Space");  // the tree stays shut while the stars move
    script.ThroughTheOpening();

    auto slowing = RunMain(3, script);
    ASSERT_EQ(slowing.exitCode, 0) << slowing.log;
    ASSERT_TRUE(slowing.dump.is_object()) << slowing.log;
    EXPECT_EQ(slowing.dump["voyage"]["thisStarState"], kSlowDown);
    EXPECT_TRUE(slowing.dump["voyage"]["motherShipFireOn"].get<bool>());
    EXPECT_FALSE(slowing.dump["voyage"]["shipGoButtonShown"].get<bool>());
    EXPECT_EQ(slowing.dump["game"]["dialogue"]["state"], "empty");
    EXPECT_FALSE(slowing.dump["game"]["upgradeTreeShown"].get<bool>());
    EXPECT_FALSE(slowing.dump["game"]["upgradeButtonShown"].get<bool>());
    EXPECT_FALSE(slowing.dump["history"]["openingAnimationShowed"].get<bool>()) << "seen only once it is over";

    auto talking = RunMain(5.9f, script);
    ASSERT_TRUE(talking.dump.is_object()) << talking.log;
    EXPECT_EQ(talking.dump["voyage"]["thisStarState"], kStop);
    EXPECT_FALSE(talking.dump["voyage"]["motherShipFireOn"].get<bool>());
    EXPECT_EQ(talking.dump["game"]["dialogue"]["theme"], "gameOpen");
    EXPECT_EQ(talking.dump["game"]["dialogue"]["state"], "talking");
    EXPECT_FALSE(talking.dump["voyage"]["shipGoButtonShown"].get<bool>());

    auto over = RunMain(JourneyScript::kOpeningOver, script);
    ASSERT_TRUE(over.dump.is_object()) << over.log;
    EXPECT_EQ(over.dump["game"]["dialogue"]["state"], "over");
    EXPECT_TRUE(over.dump["voyage"]["shipGoButtonShown"].get<bool>());
    EXPECT_TRUE(over.dump["game"]["upgradeButtonShown"].get<bool>());
    EXPECT_EQ(over.dump["game"]["thisGameState"], "inSpace");
    EXPECT_TRUE(over.dump["history"]["openingAnimationShowed"].get<bool>());
}

// Closed during the opening, the game plays it again next time; played through, never again.
TEST(JourneyRun, AnOpeningClosedBeforeItsEndPlaysAgainAtTheNextStart) {
    // All four runs save into this one folder, which is deleted when the object goes out of scope.
    // The second run can show the opening again only if the first, cut at 4 seconds, did not
    // record it as seen.
    df::test::KeptGame game;
    game.Run(4);  // the stars are still slowing down
    auto again = game.Run(3);
    ASSERT_TRUE(again.dump.is_object()) << again.log;
    EXPECT_EQ(again.dump["voyage"]["thisStarState"], kSlowDown) << "the opening again";
    EXPECT_FALSE(again.dump["voyage"]["shipGoButtonShown"].get<bool>());

    JourneyScript script;
    script.ThroughTheOpening();
    game.Run(JourneyScript::kOpeningOver, script);
    // One second is well inside the slowdown, so a replayed opening would still report kSlowDown
    // here.
    auto later = game.Run(1);
    ASSERT_TRUE(later.dump.is_object()) << later.log;
    EXPECT_EQ(later.dump["voyage"]["thisStarState"], kStop);
    EXPECT_TRUE(later.dump["voyage"]["shipGoButtonShown"].get<bool>()) << "straight to the launch button";
}

TEST(JourneyRun, AFirstStartLaunchesLandsAndFightsItsFirstWaves) {
    std::string script;
    // Thirteen taps, one a second from 4 to 16, leave a margin on both sides of the dialogue, and
    // the launch click waits until 20.
    for (int t = 4; t <= 16; ++t) script += std::to_string(t) + " point 960 540\n";  // through the opening lines
    script += "20 click ShipGoButton\n";
    // With the launch at 20, about 100 seconds remain for the landing, the waves and the mining.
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
