// A player's game end to end, through the real input path: P and the panels stop the wave clock
// and give the speed back, the test keys answer only with --dev, Reset and Refund asks first, a
// first start speaks the locale's language, and the ship flying home takes a click through the
// round report.
#include <gtest/gtest.h>

#include "tests/app/JourneyScript.h"

namespace {

using df::test::JourneyScript;
using df::test::KeptGame;
using df::test::RunDev;
using df::test::RunMain;

constexpr int kWithMotherShip = 0, kBackToMotherShip = 4;

// At ×4 the third wave runs from about 29 s to 33 s.
constexpr float kInAWave = 30;

JourneyScript AtFourTimes() {
    JourneyScript script;
    script.ThroughTheOpening().LaunchAtFourTimes(12);
    return script;
}

// What must stand still while the game is paused.
nlohmann::json Frozen(const nlohmann::json& dump) {
    return {dump["waves"], dump["base"], dump["wallet"], dump["engine"]["time"]};
}

void ExpectFrozenBetween(const JourneyScript& script, float from, float to, const char* what) {
    auto early = RunMain(from, script), late = RunMain(to, script);
    ASSERT_TRUE(early.dump.is_object()) << early.log;
    ASSERT_TRUE(late.dump.is_object()) << late.log;
    EXPECT_EQ(Frozen(early.dump), Frozen(late.dump)) << what << ": the wave clock and the battle stand still";
    EXPECT_EQ(late.dump["engine"]["timeScale"], 0.0) << what;
}

TEST(JourneyPause, PStopsTheWaveClockShowsTheBannerAndResumesAtTheSpeedBefore) {
    JourneyScript script = AtFourTimes();
    script.Key(kInAWave, "P").Key(kInAWave + 2, "P");
    ExpectFrozenBetween(script, kInAWave + 0.5f, kInAWave + 1.5f, "P");
    auto paused = RunMain(kInAWave + 1, script);
    ASSERT_TRUE(paused.dump.is_object()) << paused.log;
    EXPECT_TRUE(paused.dump["game"]["pauseBannerShown"].get<bool>());
    EXPECT_EQ(paused.dump["game"]["gameSpeedState"], 2) << "x4 kept";

    auto resumed = RunMain(kInAWave + 2.5f, script);
    ASSERT_TRUE(resumed.dump.is_object()) << resumed.log;
    EXPECT_FALSE(resumed.dump["game"]["pauseBannerShown"].get<bool>());
    EXPECT_EQ(resumed.dump["engine"]["timeScale"], 4.0);
    EXPECT_GT(resumed.dump["engine"]["time"].get<float>(), paused.dump["engine"]["time"].get<float>());
}

TEST(JourneyPause, TheOptionsPanelStopsTheWaveClockUntilItCloses) {
    JourneyScript script = AtFourTimes();
    script.Key(kInAWave, "Escape").Key(kInAWave + 2, "Escape");
    ExpectFrozenBetween(script, kInAWave + 0.5f, kInAWave + 1.5f, "the options");
    auto closed = RunMain(kInAWave + 2.5f, script);
    ASSERT_TRUE(closed.dump.is_object()) << closed.log;
    EXPECT_FALSE(closed.dump["game"]["optionPanelShown"].get<bool>()) << "Escape closes it too";
    EXPECT_EQ(closed.dump["engine"]["timeScale"], 4.0);
}

// The supply drop after the fourth wave: its lines tapped through, the cards come by about 40 s.
TEST(JourneyPause, TheRelicChoiceStopsTheWaveClockUntilACardIsTaken) {
    JourneyScript script = AtFourTimes();
    for (float at = 38; at <= 40; at += 0.5f) script.Line(at, "point", "960 300");
    script.Click(41.5f, "RelicBootyContainer");
    ExpectFrozenBetween(script, 40.4f, 41.2f, "the relic choice");
    auto taken = RunMain(42.5f, script);
    ASSERT_TRUE(taken.dump.is_object()) << taken.log;
    EXPECT_EQ(taken.dump["engine"]["timeScale"], 4.0);
    int relics = 0;
    for (const auto& [name, count] : taken.dump["relics"]["counters"].items()) relics += count.get<int>();
    EXPECT_EQ(relics, 1);
}

// D under a WASD hand, F and Return do nothing in a player's game; a developer run keeps them.
TEST(JourneyPause, TheTestKeysAnswerOnlyInADeveloperRun) {
    JourneyScript script = AtFourTimes();
    script.Key(kInAWave, "F").Key(kInAWave + 0.5f, "D").TestDiamonds(kInAWave + 1, 250);
    auto player = RunMain(kInAWave + 2, script);
    ASSERT_TRUE(player.dump.is_object()) << player.log;
    EXPECT_EQ(player.dump["game"]["thisGameState"], "playing") << "D destroyed nothing";
    EXPECT_FALSE(player.dump["base"]["ruin"].get<bool>());
    EXPECT_FALSE(player.dump["game"]["paused"].get<bool>()) << "F dealt no relics";
    EXPECT_EQ(player.dump["wallet"]["motherShipDiamondCount"], 0) << "Return added nothing";

    auto developer = RunDev(kInAWave + 2, script);
    ASSERT_TRUE(developer.dump.is_object()) << developer.log;
    EXPECT_EQ(developer.dump["game"]["thisGameState"], "gameOver");
    EXPECT_TRUE(developer.dump["game"]["paused"].get<bool>()) << "the relic choice is open";
    EXPECT_EQ(developer.dump["wallet"]["motherShipDiamondCount"], 250);
}

TEST(JourneyPause, ResetAndRefundAsksBeforeItRemovesAnything) {
    JourneyScript script;
    script.ThroughTheOpening().TestDiamonds(12, 500);
    script.Key(13, "Space").Click(13.5f, "gunSpeed").Click(14, "baseMotherShip").Click(14.5f, "baseDiamondsReset");
    script.Click(15.5f, "confirmButton");
    auto asked = RunDev(15, script);
    ASSERT_TRUE(asked.dump.is_object()) << asked.log;
    ASSERT_EQ(asked.dump["registry"]["stats"]["gunSpeed"]["level"], 1);
    ASSERT_TRUE(asked.dump["game"]["confirmation"].is_object());
    EXPECT_EQ(asked.dump["game"]["confirmation"]["title"], "重置返还？");
    const std::string text = asked.dump["game"]["confirmation"]["text"];
    EXPECT_NE(text.find("返还钻石：2。母舰之后将拥有钻石：500。"), std::string::npos) << text;
    EXPECT_EQ(asked.dump["wallet"]["motherShipDiamondCount"], 499) << "nothing taken yet";

    auto reset = RunDev(16, script);
    ASSERT_TRUE(reset.dump.is_object()) << reset.log;
    EXPECT_EQ(reset.dump["registry"]["stats"]["gunSpeed"]["level"], 0);
    EXPECT_EQ(reset.dump["wallet"]["motherShipDiamondCount"], 500);
}

// Once the options file exists it rules, whatever the locale of a later start.
TEST(JourneyPause, AFirstStartSpeaksTheLocalesLanguage) {
    struct Case {
        const char* locale;
        int languageIndex;
    };
    for (const Case c : {Case{"LANG=en_US.UTF-8", 0}, {"LANG=zh_TW.UTF-8", 2}, {"LANG=zh_CN.UTF-8", 1},
                         {"LC_ALL=zh_HK.UTF-8 LANG=en_US.UTF-8", 2}}) {
        SCOPED_TRACE(c.locale);
        KeptGame game;
        auto first = game.Run(1, {}, std::string("-u LC_ALL -u LC_MESSAGES ") + c.locale);
        ASSERT_TRUE(first.dump.is_object()) << first.log;
        EXPECT_EQ(first.dump["options"]["languageIndex"], c.languageIndex);
        auto later = game.Run(1, {}, "-u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8");
        ASSERT_TRUE(later.dump.is_object()) << later.log;
        EXPECT_EQ(later.dump["options"]["languageIndex"], c.languageIndex);
    }
}

// The report plays while the ship flies home; the ship still takes the click that skips its flight.
TEST(JourneyPause, AClickOnTheShipFlyingHomeDocksItThroughTheRoundReport) {
    JourneyScript script = AtFourTimes();
    constexpr float kLaunchedBack = 27.5f, kReportUp = kLaunchedBack + 1.6f;
    script.ClickDuring(26.5f, kLaunchedBack, "LunchButton");
    script.Click(kReportUp + 0.2f, "ChildShip");
    auto flying = RunMain(kReportUp, script);
    ASSERT_TRUE(flying.dump.is_object()) << flying.log;
    ASSERT_TRUE(flying.dump["waves"]["report"]["shown"].get<bool>());
    ASSERT_EQ(flying.dump["voyage"]["thisShipState"], kBackToMotherShip);
    EXPECT_GT(flying.dump["engine"]["timeScale"].get<float>(), 0) << "nothing is held in space";

    auto docked = RunMain(kReportUp + 0.4f, script);
    ASSERT_TRUE(docked.dump.is_object()) << docked.log;
    EXPECT_EQ(docked.dump["voyage"]["thisShipState"], kWithMotherShip);
    EXPECT_TRUE(docked.dump["waves"]["report"]["shown"].get<bool>()) << "the report stays";
}

}  // namespace
