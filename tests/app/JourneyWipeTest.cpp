// The wipe end to end: progress, diamonds, a changed option and a shown tip, then "empty data" in
// the options panel; the scene starts again as on a first start.
#include <gtest/gtest.h>

#include "tests/app/JourneyScript.h"

namespace {

using df::test::JourneyScript;
using df::test::RunDev;


// One script makes progress, changes an option and then wipes everything, and it is replayed to
// three cuts: just before the confirmation, just after it, and once the opening has had time to
// reach its dialogue. The state after the wipe is compared with a separate untouched start of the
// same age.
constexpr int kWithMotherShip = 0, kToPlant = 1;

// The launch click comes at 14.2, so Escape arrives during the flight. The toggle follows at 15,
// the wipe button at 15.5 and the confirmation at 16.5.
constexpr float kOpened = 14.5f;     // options open while the ship flies down
constexpr float kConfirmed = 16.5f;  // the scene is loaded again
// Six seconds after the reload, at 22.5, the slowdown of about five seconds is over. The script
// has no taps after the confirmation, so the dialogue stays on "talking".
constexpr float kGameOpenBegun = kConfirmed + 6;

JourneyScript Journey() {
    JourneyScript script;
    script.ThroughTheOpening().TestDiamonds(12, 250);
    script.Key(13, "Space").Click(13.5f, "gunSpeed").Key(14, "Space");
    script.Click(14.2f, "ShipGoButton");  // shows the skip hint once
    script.Key(kOpened, "Escape").Click(kOpened + 0.5f, "bgmOnToggle").Click(kOpened + 1, "emptyDataButton");
    script.Click(kConfirmed, "confirmButton");
    return script;
}

TEST(JourneyWipe, EmptyDataLeavesNothingSavedAndStartsAgainLikeAFirstStart) {
    // These checks show that there is something to wipe. Without them the comparison below could
    // pass for a journey that never changed anything.
    auto before = RunDev(kConfirmed - 0.1f, Journey());
    ASSERT_EQ(before.exitCode, 0) << before.log;
    ASSERT_TRUE(before.dump.is_object()) << before.log;
    ASSERT_EQ(before.dump["wallet"]["diamondsInventoryCount"], 250);
    ASSERT_EQ(before.dump["registry"]["stats"]["gunSpeed"]["level"], 1);
    ASSERT_FALSE(before.dump["options"]["bgmOn"].get<bool>());
    ASSERT_TRUE(before.dump["history"]["tipSkipAnimationShowed"].get<bool>());
    ASSERT_EQ(before.dump["voyage"]["thisShipState"], kToPlant);
    EXPECT_FALSE(before.dump["game"]["optionPanelShown"].get<bool>()) << "asking to wipe closes the options";

    // Both states are half a second old: 0.5 after a plain start, and 17.0 in the journey, whose
    // scene is loaded again at 16.5.
    auto fresh = RunDev(0.5f);
    auto wiped = RunDev(kConfirmed + 0.5f, Journey());
    ASSERT_TRUE(fresh.dump.is_object()) << fresh.log;
    ASSERT_TRUE(wiped.dump.is_object()) << wiped.log;
    for (const char* section : {"registry", "wallet", "options", "history"})
        EXPECT_EQ(wiped.dump[section], fresh.dump[section]) << section << " as on a first start";
    // Equality with the fresh run would not notice a fault that both share, so levels and unlocks
    // are also checked against fixed values.
    for (auto& [key, stat] : wiped.dump["registry"]["stats"].items()) {
        EXPECT_EQ(stat["level"], 0) << key;
        if (key.starts_with("weapon")) {
            EXPECT_EQ(stat["unlocked"], key == "weaponGun") << key << ": only the gun stays unlocked";
        }
    }
    nlohmann::json voyage = wiped.dump["voyage"];
    EXPECT_EQ(voyage["thisShipState"], kWithMotherShip);
    EXPECT_EQ(voyage["thisStarState"], fresh.dump["voyage"]["thisStarState"]) << "the opening plays again";
    EXPECT_TRUE(voyage["motherShipFireOn"].get<bool>());
    EXPECT_FALSE(voyage["shipGoButtonShown"].get<bool>());
    EXPECT_EQ(wiped.dump["game"]["thisGameState"], "inSpace");
    EXPECT_FALSE(wiped.dump["game"]["optionPanelShown"].get<bool>());

    auto opening = RunDev(kGameOpenBegun, Journey());
    ASSERT_TRUE(opening.dump.is_object()) << opening.log;
    EXPECT_EQ(opening.dump["game"]["dialogue"]["theme"], "gameOpen");
    EXPECT_EQ(opening.dump["game"]["dialogue"]["state"], "talking");
    EXPECT_FALSE(opening.dump["voyage"]["shipGoButtonShown"].get<bool>()) << "the launch button waits for the dialogue";
}

}  // namespace
