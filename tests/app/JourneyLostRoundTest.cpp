// A lost round end to end: the base destroyed with D (a developer run) in the third wave, the round
// report, the game-over panel and its research button, which brings the ship home at once.
#include <gtest/gtest.h>

#include "tests/app/JourneyScript.h"

namespace {

using df::test::JourneyScript;
using df::test::RunDev;


// Replays one fixed script from the beginning four times, each time stopping at a later moment,
// and checks the state dump there: just before the loss, with the report up, with the game-over
// panel up, and back in space. Since no run continues another, values taken from one dump, such as
// the diamonds kept, match a later one only if the runs play out alike. The times are offsets from
// kBaseDestroyed, so moving the loss moves the whole chain after it. RunDev is needed because the
// D key does nothing in a player's run.
constexpr int kWithMotherShip = 0;

// At ×4 the second wave is over at about 25 s; the third runs from about 29 s to 30.5 s.
constexpr float kGoldUpgrade = 27;
// Has to lie inside the third wave, with monsters on the field and two finished waves behind it;
// the counts of records and rows below depend on that.
constexpr float kBaseDestroyed = 29.6f;
// At 31.6 s. Two rows are in by about 29.6 + 1 + 2 × 0.25 = 31.1 s, which leaves half a second to
// spare.
constexpr float kReportRowsIn = kBaseDestroyed + 2;  // 1 s wait, then a row every 0.25 s, at ×1 after the loss
// Half a second after the rows are checked, so the report is still open in that run.
constexpr float kReportClosed = kBaseDestroyed + 2.5f;
// Half a second after the report closes, which leaves room for a run that ends between the two
// clicks.
constexpr float kResearch = kBaseDestroyed + 3;
// At 35.1 s, about 1.5 s into the "lose" dialogue, when the kept diamonds must have been delivered
// too.
constexpr float kLoseBegun = kResearch + 2.5f;  // "lose" starts 1 s after the research button

JourneyScript Journey() {
    JourneyScript script;
    script.ThroughTheOpening().LaunchAtFourTimes(12);
    // Bought in the pause between the second and third waves, so that the loss has a gold upgrade
    // to take away. The tree is closed again at 27.6 s, well before the base falls.
    script.Key(kGoldUpgrade, "Space").Click(kGoldUpgrade + 0.3f, "gunSpeed").Key(kGoldUpgrade + 0.6f, "Space");
    script.Key(kBaseDestroyed, "D");
    script.Click(kReportClosed, "MainCanvas/SettleMentPanel/closeButton");
    script.Click(kResearch, "MainCanvas/GameOverPanel/researchButton");
    return script;
}

TEST(JourneyLostRound, TheReportTheGameOverPanelAndTheResearchButtonBringTheShipHome) {
    // The state 0.1 s before the loss. These are mostly ASSERTs because the later checks mean
    // little unless the upgrade was bought and the wave is running at ×4.
    auto beforeLoss = RunDev(kBaseDestroyed - 0.1f, Journey());
    ASSERT_EQ(beforeLoss.exitCode, 0) << beforeLoss.log;
    ASSERT_TRUE(beforeLoss.dump.is_object()) << beforeLoss.log;
    ASSERT_EQ(beforeLoss.dump["game"]["thisGameState"], "playing");
    ASSERT_EQ(beforeLoss.dump["registry"]["stats"]["gunSpeed"]["level"], 1) << "bought with gold";
    ASSERT_GT(beforeLoss.dump["waves"]["monstersAlive"].get<int>(), 0) << "the third wave is on the field";
    ASSERT_EQ(beforeLoss.dump["engine"]["timeScale"], 4.0);

    auto lost = RunDev(kReportRowsIn, Journey());
    ASSERT_TRUE(lost.dump.is_object()) << lost.log;
    nlohmann::json dump = lost.dump;
    EXPECT_EQ(dump["game"]["thisGameState"], "gameOver");
    EXPECT_EQ(dump["game"]["gameSpeedState"], 0) << "the loss sets the speed back to ×1";
    EXPECT_EQ(dump["engine"]["timeScale"], 0.0) << "and the report holds the battle";
    EXPECT_EQ(dump["registry"]["stats"]["gunSpeed"]["level"], 0) << "the round's gold upgrade is gone";
    EXPECT_FALSE(dump["game"]["upgradeTreeShown"].get<bool>());
    EXPECT_TRUE(dump["base"]["ruin"].get<bool>());
    EXPECT_FALSE(dump["base"]["on"].get<bool>());
    EXPECT_EQ(dump["wallet"]["coinCount"], 0);
    // A copy, since dump is overwritten by the last run while these figures are still compared
    // with it.
    nlohmann::json death = dump["base"]["lastDeath"];
    EXPECT_GT(death["goldLost"].get<int>(), 0);
    // Strictly less, so the base must fall with at least one diamond carried.
    EXPECT_LT(death["diamondsKept"].get<int>(), death["diamondsCarried"].get<int>()) << "part of the diamonds is lost";
    EXPECT_EQ(dump["wallet"]["diamondCount"], death["diamondsKept"]);
    const size_t records = dump["waves"]["settlements"].size();
    // The running wave has a record as well, so three records give two report rows, and the title
    // and the run history both name wave 3.
    ASSERT_EQ(records, 3u) << "two waves cleared and the running one";
    EXPECT_TRUE(dump["waves"]["report"]["shown"].get<bool>());
    EXPECT_EQ(dump["waves"]["report"]["rows"], records - 1) << "no row for the wave the base fell in";
    EXPECT_EQ(dump["waves"]["report"]["title"], "基地在第" + std::to_string(records) + "波失守") << "no cheering";
    // The loss is what was carried minus what was kept: 10 carried and 6 kept would read 6 and 4.
    // The four spaces between the parts belong to the expected text.
    EXPECT_EQ(dump["waves"]["report"]["lossLine"],
              "保住钻石：" + std::to_string(death["diamondsKept"].get<int>()) + "    损失：" +
                      std::to_string(death["diamondsCarried"].get<int>() - death["diamondsKept"].get<int>()));
    EXPECT_FALSE(dump["game"]["gameOverPanelShown"].get<bool>()) << "not before the report is closed";
    ASSERT_EQ(dump["runHistory"]["runs"].size(), 1u);
    EXPECT_EQ(dump["runHistory"]["runs"][0]["ending"], "lost");
    EXPECT_EQ(dump["runHistory"]["runs"][0]["diamonds"], death["diamondsKept"]) << "what the loss left";
    EXPECT_EQ(dump["runHistory"]["runs"][0]["wave"], records);
    EXPECT_GT(dump["waves"]["monstersAlive"].get<int>(), 0) << "the field is cleared only by the research button";

    // Ends at 32.5 s, after the report was closed at 32.1 s and before the research click at 32.6
    // s, the only stretch in which the game-over panel stands alone.
    auto closed = RunDev(kResearch - 0.1f, Journey());
    ASSERT_TRUE(closed.dump.is_object()) << closed.log;
    EXPECT_FALSE(closed.dump["waves"]["report"]["shown"].get<bool>());
    EXPECT_EQ(closed.dump["waves"]["report"]["rows"], 0) << "closing drops the rows";
    EXPECT_TRUE(closed.dump["game"]["gameOverPanelShown"].get<bool>());
    EXPECT_EQ(closed.dump["game"]["thisGameState"], "gameOver");
    EXPECT_EQ(closed.dump["engine"]["timeScale"], 0.0) << "the game-over panel holds the battle too";

    // The research click has done its work by now: the field is cleared, the base reset and the
    // ship docked without a flight.
    auto home = RunDev(kLoseBegun, Journey());
    ASSERT_TRUE(home.dump.is_object()) << home.log;
    dump = home.dump;
    EXPECT_EQ(dump["game"]["thisGameState"], "inSpace");
    EXPECT_FALSE(dump["game"]["gameOverPanelShown"].get<bool>());
    EXPECT_EQ(dump["voyage"]["thisShipState"], kWithMotherShip) << "docked at once";
    EXPECT_EQ(dump["waves"]["monstersAlive"], 0) << "the field is cleared";
    EXPECT_EQ(dump["pickups"]["diamondDrops"], 0);
    EXPECT_FALSE(dump["base"]["ruin"].get<bool>()) << "the base is reset";
    EXPECT_EQ(dump["base"]["life"], dump["base"]["lifeMax"]);
    EXPECT_EQ(dump["wallet"]["diamondCount"], 0);
    // Compared with the figure from the earlier run. Together with the empty ship wallet above, it
    // shows that the kept diamonds moved over once and in full.
    EXPECT_EQ(dump["wallet"]["motherShipDiamondCount"], death["diamondsKept"]) << "the kept diamonds are delivered";
    // The registry must agree with the wallet, so the delivery is recorded there and not only in
    // the running count.
    EXPECT_EQ(dump["registry"]["motherShipDiamondCount"], death["diamondsKept"]);
    EXPECT_EQ(dump["registry"]["stats"]["gunSpeed"]["level"], 0);
    EXPECT_TRUE(dump["voyage"]["shipGoButtonShown"].get<bool>());
    EXPECT_EQ(dump["engine"]["timeScale"], 1.0);
    EXPECT_EQ(dump["game"]["dialogue"]["theme"], "lose");
    EXPECT_EQ(dump["game"]["dialogue"]["state"], "talking");
}

}  // namespace
