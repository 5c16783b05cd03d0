// The end of the game: test diamonds (a developer run), "setSail" bought in the mothership's branch
// and confirmed, the mothership speeding away and the "gameEnd" dialogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "tests/app/JourneyScript.h"

namespace {

using df::test::JourneyScript;
using df::test::RunDev;
using df::test::RunMain;


constexpr int kWithMotherShip = 0;
constexpr int kSetSail = 3, kSailAway = 4;
constexpr int kDiamonds = 20000;

// Journey() clicks baseSetSail at 13.7 and confirms at 14, so a run cut at 13.8 finds the question
// open and nothing paid yet.
constexpr float kAsked = 13.8f;
constexpr float kBought = 14;
// This comes to 19.5, half a second before the first closing tap at 20, so the dialogue is still
// talking when the run is cut.
constexpr float kGameEndBegun = kBought + 5.5f;  // the stars need about 5 s to reach full speed
// The six closing taps fall at 20, 20.5 and so on up to 22.5, the last one half a second before
// this time.
constexpr float kGameEndOver = 23;

// The order matters: the opening taps end at 11, the diamonds are added between 12 and 12.4, and
// only then is the tree opened and the purchase made. The test keys need a developer run, so the
// script is played with RunDev.
JourneyScript Journey() {
    JourneyScript script;
    script.ThroughTheOpening().TestDiamonds(12, kDiamonds);
    script.Key(13, "Space").Click(13.5f, "baseMotherShip").Click(kAsked - 0.1f, "baseSetSail");
    script.Click(kBought, "confirmButton");
    script.Taps(kGameEndBegun + 0.5f, 6, 0.5f);
    // Afterwards neither the tree nor the launch button answers.
    script.Key(kGameEndOver + 0.5f, "Space").Click(kGameEndOver + 1, "ShipGoButton");
    return script;
}

TEST(JourneySetSail, BuyingSetSailSailsTheMothershipAwayAndEndsWithGameEnd) {
    auto asked = RunDev(kAsked, Journey());
    ASSERT_TRUE(asked.dump.is_object()) << asked.log;
    EXPECT_EQ(asked.dump["registry"]["stats"]["baseSetSail"]["level"], 0) << "not before the answer";
    EXPECT_EQ(asked.dump["wallet"]["motherShipDiamondCount"], kDiamonds);
    ASSERT_TRUE(asked.dump["game"]["confirmation"].is_object());
    EXPECT_EQ(asked.dump["game"]["confirmation"]["title"], "启航？");
    EXPECT_NE(asked.dump["game"]["confirmation"]["text"].get<std::string>().find("游戏随之结束"), std::string::npos);

    auto bought = RunDev(kBought + 0.5f, Journey());
    ASSERT_EQ(bought.exitCode, 0) << bought.log;
    ASSERT_TRUE(bought.dump.is_object()) << bought.log;
    nlohmann::json dump = bought.dump;
    EXPECT_EQ(dump["registry"]["stats"]["baseSetSail"]["level"], 1);
    // The inventory figure still shows the full 20000 after the purchase, while the mothership's
    // own count has dropped by the price.
    EXPECT_EQ(dump["wallet"]["diamondsInventoryCount"], kDiamonds);
    EXPECT_LT(dump["wallet"]["motherShipDiamondCount"].get<int>(), kDiamonds) << "paid in diamonds";
    EXPECT_EQ(dump["registry"]["motherShipDiamondCount"], dump["wallet"]["motherShipDiamondCount"]) << "saved at once";
    EXPECT_EQ(dump["voyage"]["thisStarState"], kSetSail);
    EXPECT_TRUE(dump["voyage"]["motherShipFireOn"].get<bool>());
    EXPECT_FALSE(dump["voyage"]["shipGoButtonShown"].get<bool>());
    EXPECT_FALSE(dump["voyage"]["shipUpgradeButtonShown"].get<bool>());
    EXPECT_FALSE(dump["game"]["upgradeTreeShown"].get<bool>()) << "the departure closes the tree";
    // The dump keeps naming the last dialogue after it is over, so "gameOpen" here means that
    // "gameEnd" has not begun.
    EXPECT_EQ(dump["game"]["dialogue"]["theme"], "gameOpen") << "no dialogue before full speed";

    auto sailing = RunDev(kGameEndBegun, Journey());
    ASSERT_TRUE(sailing.dump.is_object()) << sailing.log;
    EXPECT_EQ(sailing.dump["voyage"]["thisStarState"], kSailAway);
    EXPECT_EQ(sailing.dump["game"]["dialogue"]["theme"], "gameEnd");
    EXPECT_EQ(sailing.dump["game"]["dialogue"]["state"], "talking");

    auto ended = RunDev(kGameEndOver + 1.5f, Journey());
    ASSERT_TRUE(ended.dump.is_object()) << ended.log;
    dump = ended.dump;
    EXPECT_EQ(dump["game"]["dialogue"]["theme"], "gameEnd");
    EXPECT_EQ(dump["game"]["dialogue"]["state"], "over");
    EXPECT_EQ(dump["voyage"]["thisStarState"], kSailAway) << "the stars drift at full speed for good";
    // The comparison allows equality, because the speed may already have settled at 19.5 seconds.
    EXPECT_GE(dump["voyage"]["starSpeed"].get<float>(), sailing.dump["voyage"]["starSpeed"].get<float>());
    EXPECT_FALSE(dump["game"]["upgradeTreeShown"].get<bool>());
    EXPECT_EQ(dump["voyage"]["thisShipState"], kWithMotherShip) << "there is no launch after the end";
    EXPECT_EQ(dump["game"]["thisGameState"], "inSpace");
    EXPECT_TRUE(dump["game"]["endingShown"].get<bool>()) << "the ending follows the last line";
    EXPECT_FALSE(sailing.dump["game"]["endingShown"].get<bool>()) << "not while the conversation runs";
}

// The ending's button starts the game again, and every later start says the voyage is over instead
// of giving the first hint again.
TEST(JourneySetSail, AStartAfterTheEndingSaysTheVoyageIsOver) {
    namespace fs = std::filesystem;
    // The process id keeps simultaneous test processes apart. The folder is emptied first, since
    // an id can be reused and old saves would change the first start.
    const fs::path data = fs::temp_directory_path() / ("deepfield-sailed-" + std::to_string(::getpid()));
    fs::remove_all(data);
    JourneyScript script = Journey();
    // The click comes at 25, when the ending is already up (the other test sees it at 24.5), and
    // the run goes on until 26 so that the scene has a second to load again.
    script.Click(kGameEndOver + 2, "MainCanvas/EndingPanel/Card/endingBackButton");
    auto back = RunDev(kGameEndOver + 3, script, data);
    ASSERT_TRUE(back.dump.is_object()) << back.log;
    EXPECT_FALSE(back.dump["game"]["endingShown"].get<bool>()) << "the scene started again";
    const std::string sailed = "母舰已经启航，这次航行结束了。在设置里清除数据即可开始新的航行。";
    EXPECT_EQ(back.dump["game"]["bannerText"], sailed);

    // This start has no input and no developer flag, so the message and the level can come only
    // from the saved data.
    auto again = RunMain(2, {}, data);
    ASSERT_TRUE(again.dump.is_object()) << again.log;
    EXPECT_EQ(again.dump["game"]["bannerText"], sailed);
    EXPECT_EQ(again.dump["registry"]["stats"]["baseSetSail"]["level"], 1);
    fs::remove_all(data);
}

}  // namespace
