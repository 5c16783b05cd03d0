// The tip of an upgrade node on a touch screen: a finger held still on the node for a long press
// shows the tip and buys nothing; a tap still buys. Scripted presses on the gun's speed node.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/JourneyScript.h"

namespace {

using df::test::JourneyScript;

constexpr int kDiamonds = 50;
constexpr const char* kSpeedNode = "401 351";  // the gun branch's first node, the gun root chosen at start
constexpr float kHeld = 14, kLifted = 15, kTapped = 16;

JourneyScript Journey() {
    JourneyScript script;
    script.ThroughTheOpening().TestDiamonds(12, kDiamonds).Key(13, "Space");
    script.Line(kHeld, "press", kSpeedNode).Line(kLifted, "release", kSpeedNode);
    script.Line(kTapped, "press", kSpeedNode).Line(kTapped + 0.1f, "release", kSpeedNode);
    return script;
}

int SpeedLevel(const nlohmann::json& dump) { return dump["registry"]["stats"]["gunSpeed"]["level"].get<int>(); }

// A tip is only looked for in runs that draw: a screenshot run, which plays like the headless one.
df::test::HeadlessRun RunDrawn(float seconds) {
    const auto folder = df::test::FreshRunFolder();
    auto run = df::test::HeadlessRun::Of(df::test::MainArguments(seconds, "--dev --screenshot-size 640x360"),
                                         Journey().text(), {}, "", "--screenshot " + (folder / "tip.png").string());
    std::filesystem::remove_all(folder);
    return run;
}

TEST(JourneyNodeTip, ALongPressShowsTheTipAndBuysNothingWhileATapBuys) {
    struct Case {
        float seconds;
        bool tipShown;
        int level;
        const char* what;
    };
    const Case cases[] = {{kHeld + 0.2f, false, 0, "a press not yet long shows no tip"},
                          {kHeld + 0.8f, true, 0, "held still: the tip"},
                          {kLifted + 0.5f, true, 0, "lifted after a long press: nothing bought"},
                          {kTapped + 0.5f, true, 1, "a tap buys"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = RunDrawn(c.seconds);
        ASSERT_TRUE(run.dump.is_object()) << run.log;
        EXPECT_TRUE(run.dump["game"]["upgradeTreeShown"].get<bool>());
        EXPECT_EQ(run.dump["game"]["nodeTip"].is_string(), c.tipShown) << run.dump["game"]["nodeTip"];
        EXPECT_EQ(SpeedLevel(run.dump), c.level);
        if (c.level == 0) {
            EXPECT_EQ(run.dump["wallet"]["motherShipDiamondCount"], kDiamonds);
        }
    }
}

}  // namespace
