// A voluntary return end to end: two waves cleared, a gold upgrade, the launch back, the diamonds
// moving into the mothership, a diamond upgrade and the next launch; and both flights skipped.
#include <gtest/gtest.h>

#include "tests/app/JourneyScript.h"

namespace {

using df::test::JourneyScript;
using df::test::RunMain;

constexpr int kWithMotherShip = 0, kToPlant = 1, kLanded = 3;

// At ×4 the ship lands at about 18 s; the second wave is over at about 26 s and the third begins
// at about 29 s.
constexpr float kSecondWaveCleared = 26.5f;
constexpr float kDocked = 35;        // after the flight home, also at ×4
constexpr float kRelaunched = 39.5f;  // 1.5 s after the next launch, back at ×1

JourneyScript Journey() {
    JourneyScript script;
    script.ThroughTheOpening().LaunchAtFourTimes(12);
    script.Key(kSecondWaveCleared, "Space").Click(kSecondWaveCleared + 0.5f, "gunSpeed");
    script.Key(kSecondWaveCleared + 0.8f, "Space");
    script.ClickDuring(kSecondWaveCleared + 1, kSecondWaveCleared + 2, "LunchButton");
    script.Key(28.5f, "Tab").Key(28.6f, "Tab");  // the flight home at ×4 too
    // Docked: the report is closed and "safeBack" tapped away before the tree opens.
    script.Click(kDocked + 0.2f, "MainCanvas/SettleMentPanel/closeButton").Taps(kDocked + 0.5f, 3, 0.3f);
    script.Key(36.5f, "Space").Click(37, "gunSpeed").Key(37.5f, "Space");
    script.Click(38, "ShipGoButton");
    return script;
}

TEST(JourneyReturn, AGoldUpgradeLastsTheRoundAndTheLaunchBackTakesItsDiamondsHome) {
    auto bought = RunMain(kSecondWaveCleared + 0.9f, Journey());
    ASSERT_EQ(bought.exitCode, 0) << bought.log;
    ASSERT_TRUE(bought.dump.is_object()) << bought.log;
    ASSERT_GE(bought.dump["waves"]["settlements"].size(), 3u) << "two waves cleared and the next one recorded";
    EXPECT_EQ(bought.dump["registry"]["stats"]["gunSpeed"]["level"], 1) << "bought with gold";
    const int carried = bought.dump["wallet"]["diamondCount"];
    ASSERT_GT(carried, 0) << "the diamond robot delivered";

    auto docked = RunMain(kDocked, Journey());
    ASSERT_TRUE(docked.dump.is_object()) << docked.log;
    nlohmann::json dump = docked.dump;
    EXPECT_EQ(dump["game"]["thisGameState"], "inSpace");
    EXPECT_EQ(dump["voyage"]["thisShipState"], kWithMotherShip);
    EXPECT_EQ(dump["registry"]["stats"]["gunSpeed"]["level"], 0)
            << "the round's gold upgrade is dropped, also when nothing was saved before";
    EXPECT_EQ(dump["wallet"]["coinCount"], 0) << "the gold stays behind";
    EXPECT_EQ(dump["wallet"]["diamondCount"], 0);
    const int stored = dump["wallet"]["motherShipDiamondCount"];
    EXPECT_EQ(stored, dump["mining"]["diamondsFromMining"].get<int>()) << "every mined diamond reached the mothership";
    EXPECT_GE(stored, carried);
    EXPECT_EQ(dump["wallet"]["diamondsInventoryCount"], stored);
    EXPECT_EQ(dump["registry"]["motherShipDiamondCount"], stored) << "the delivered diamonds are saved";
    EXPECT_GT(dump["pickups"]["diamondsInSpace"].get<int>(), 0) << "the delivered diamonds fly up to the store";
    EXPECT_TRUE(dump["voyage"]["shipGoButtonShown"].get<bool>());
    EXPECT_FALSE(dump["base"]["on"].get<bool>());
    EXPECT_EQ(dump["base"]["life"], dump["base"]["lifeMax"]);
    EXPECT_FALSE(dump["game"]["lunchButtonShown"].get<bool>());
    EXPECT_EQ(dump["engine"]["timeScale"], 1.0) << "the round's end sets the speed back";
    EXPECT_TRUE(dump["waves"]["report"]["shown"].get<bool>()) << "the report stays until it is closed";
    EXPECT_EQ(dump["game"]["dialogue"]["theme"], "safeBack");
    const float dockedSpeed = dump["voyage"]["shipSpeed"];
    EXPECT_GT(dockedSpeed, 0.0f) << "the ship docks still moving";
    // The run is in the history: the waves of the report, brought home what was carried.
    ASSERT_EQ(dump["runHistory"]["runs"].size(), 1u);
    const nlohmann::json run = dump["runHistory"]["runs"][0];
    EXPECT_EQ(run["ending"], "returned");
    EXPECT_EQ(run["wave"], dump["waves"]["settlements"].size());
    EXPECT_EQ(run["diamonds"].get<int>(), stored);
    EXPECT_GT(run["gold"].get<int>(), 0);
    EXPECT_GT(run["seconds"].get<float>(), 0.0f);

    auto relaunched = RunMain(kRelaunched, Journey());
    ASSERT_TRUE(relaunched.dump.is_object()) << relaunched.log;
    dump = relaunched.dump;
    EXPECT_EQ(dump["registry"]["stats"]["gunSpeed"]["level"], 1) << "bought with diamonds";
    EXPECT_LT(dump["wallet"]["motherShipDiamondCount"].get<int>(), stored) << "paid in diamonds";
    EXPECT_EQ(dump["wallet"]["diamondsInventoryCount"], stored) << "the delivered total only grows";
    EXPECT_EQ(dump["registry"]["motherShipDiamondCount"], dump["wallet"]["motherShipDiamondCount"]) << "saved at once";
    EXPECT_FALSE(dump["waves"]["report"]["shown"].get<bool>());
    EXPECT_FALSE(dump["game"]["gameOverPanelShown"].get<bool>()) << "closing the report of a return shows no game over";
    EXPECT_EQ(dump["game"]["dialogue"]["state"], "over");
    EXPECT_FALSE(dump["game"]["upgradeTreeShown"].get<bool>());
    EXPECT_EQ(dump["pickups"]["diamondsInSpace"], 0) << "the flying diamonds have arrived";
    EXPECT_EQ(dump["voyage"]["thisShipState"], kToPlant);
    EXPECT_GT(dump["voyage"]["shipSpeed"].get<float>(), dockedSpeed)
            << "the second launch goes on from the docking speed";
}

// Clicking the child ship skips its flights: on the way down it lands at once, on the way home it
// docks at once and "safeBack" follows 1 s later. The next launch goes on from the skipped speed.
constexpr float kSkippedLanding = 13;
constexpr float kFirstWaveCleared = 17;  // at ×4 from the skipped landing
constexpr float kSkippedReturn = 17.8f;
constexpr float kSafeBackBegun = kSkippedReturn + 1.3f;
constexpr float kLaunchedAgain = 21;

JourneyScript Skipping() {
    JourneyScript script;
    script.ThroughTheOpening().Click(12, "ShipGoButton").Click(kSkippedLanding, "ChildShip");
    script.Key(kSkippedLanding + 0.2f, "Tab").Key(kSkippedLanding + 0.3f, "Tab");
    script.ClickDuring(kFirstWaveCleared, kSkippedReturn - 0.4f, "LunchButton").Click(kSkippedReturn, "ChildShip");
    script.Click(kSafeBackBegun + 0.2f, "MainCanvas/SettleMentPanel/closeButton").Taps(kSafeBackBegun + 0.5f, 3, 0.3f);
    script.Click(kLaunchedAgain, "ShipGoButton");
    return script;
}

TEST(JourneyReturn, ClickingTheShipSkipsBothFlights) {
    auto landed = RunMain(kSkippedLanding + 0.1f, Skipping());
    ASSERT_EQ(landed.exitCode, 0) << landed.log;
    ASSERT_TRUE(landed.dump.is_object()) << landed.log;
    EXPECT_EQ(landed.dump["game"]["thisGameState"], "playing") << "the round begins at once";
    EXPECT_EQ(landed.dump["voyage"]["thisShipState"], kLanded);
    EXPECT_TRUE(landed.dump["base"]["on"].get<bool>());

    auto docked = RunMain(kSkippedReturn + 0.1f, Skipping());
    ASSERT_TRUE(docked.dump.is_object()) << docked.log;
    EXPECT_EQ(docked.dump["game"]["thisGameState"], "inSpace");
    EXPECT_EQ(docked.dump["voyage"]["thisShipState"], kWithMotherShip) << "docked at once";
    EXPECT_EQ(docked.dump["wallet"]["diamondCount"], 0);
    EXPECT_EQ(docked.dump["wallet"]["motherShipDiamondCount"], docked.dump["mining"]["diamondsFromMining"]);
    EXPECT_EQ(docked.dump["game"]["dialogue"]["theme"], "gameOpen") << "\"safeBack\" waits 1 s";
    const float skippedSpeed = docked.dump["voyage"]["shipSpeed"];

    auto greeted = RunMain(kSafeBackBegun, Skipping());
    ASSERT_TRUE(greeted.dump.is_object()) << greeted.log;
    EXPECT_EQ(greeted.dump["game"]["dialogue"]["theme"], "safeBack");
    EXPECT_EQ(greeted.dump["game"]["dialogue"]["state"], "talking");

    auto relaunched = RunMain(kLaunchedAgain + 0.5f, Skipping());
    ASSERT_TRUE(relaunched.dump.is_object()) << relaunched.log;
    EXPECT_EQ(relaunched.dump["voyage"]["thisShipState"], kToPlant);
    EXPECT_GT(relaunched.dump["voyage"]["shipSpeed"].get<float>(), skippedSpeed)
            << "the launch goes on from the speed the skipped return had";
}

}  // namespace
