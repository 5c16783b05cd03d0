// The game speed: the button table, Tab, the label in the chosen language, and the helpers the
// round end, the upgrade panel and the relic choice call; also the real speed changer's buttons.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameSpeedManager.h"
#include "scene/HudWidgets.h"
#include "tests/flow/HudFixture.h"

namespace df {
namespace {

using State = GameSpeedManager::GameSpeedState;

// Different from each other and from the black of a pause, so a wrong colour can't pass for the
// right one.
constexpr Color kNormal = Color::Hex(0x112233), kDouble = Color::Hex(0x445566), kFour = Color::Hex(0x778899);

class GameSpeedManagerTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Held open to the end of SetUp, so the label, the image and the colours are assigned
        // before the manager wakes and uses them.
        Scene::BuildScope build(*scene);
        speed = Make<GameSpeedManager>("GameSpeedPanel", &canvas());
        speed->speedLabel = Make<Text>("SpeedLabel", &speed->transform());
        speed->bgImage = Make<Image>("SpeedLabelBack", &speed->transform());
        // In this fixture the background's own object stands in the speed changer's place, so
        // hiding the changer hides the background and leaves the label.
        speed->speedChanger = &speed->bgImage->gameObject();
        speed->normalColor = kNormal;
        speed->doubleColor = kDouble;
        speed->fourTimesColor = kFour;
    }
    void TearDown() override {
        // The time scale is static and outlives the scene. Several tests end at 0, which would
        // leave the next one with time standing still.
        Time::timeScale = 1;
        HudTest::TearDown();
    }

    std::string Label() const { return speed->speedLabel->text; }
    Color Background() const { return speed->bgImage->color; }
    // The shake is a tween on the manager's own object, so asking about that object is enough.
    bool Shaking() const { return Tween::IsTweening(speed->gameObject()); }

    GameSpeedManager* speed = nullptr;
};

// What one step should leave behind: state, time scale, label and background are checked together,
// because they must not drift apart.
struct Shown {
    State state;
    float timeScale;
    const char* label;
    Color background;
};

TEST_F(GameSpeedManagerTest, FirstActivationShowsNormalSpeed) {
    Frames(1);
    EXPECT_EQ(speed->thisGameSpeedState, State::Normal);
    EXPECT_EQ(Label(), "Speed × 1");
    EXPECT_EQ(Background(), kNormal);
}

TEST_F(GameSpeedManagerTest, ButtonsStepByTheTableAndClampAtFourTimesAndPause) {
    struct Case {
        State from;
        bool up;
        Shown shown;
    };
    // The four states in both directions. The steps run Pause, Normal, Double, FourTimes, and a
    // press beyond either end stays where it is.
    const Case cases[] = {
        {State::Normal, true, {State::Double, 2, "Speed × 2", kDouble}},
        {State::Normal, false, {State::Pause, 0, "Speed × 0", Color::black()}},
        {State::Double, true, {State::FourTimes, 4, "Speed × 4", kFour}},
        {State::Double, false, {State::Normal, 1, "Speed × 1", kNormal}},
        {State::FourTimes, true, {State::FourTimes, 4, "Speed × 4", kFour}},
        {State::FourTimes, false, {State::Double, 2, "Speed × 2", kDouble}},
        {State::Pause, true, {State::Normal, 1, "Speed × 1", kNormal}},
        {State::Pause, false, {State::Pause, 0, "Speed × 0", Color::black()}},
    };
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << int(c.from) << (c.up ? " up" : " down"));
        speed->thisGameSpeedState = c.from;
        Time::timeScale = 0.5f;        // stale, so a clamped press must still apply it
        speed->speedLabel->text = "";  // and refresh the label
        // Ends the shake of the previous case, so that Shaking below can only be true because of
        // this press.
        Tween::Kill(speed->gameObject());
        speed->SpeedDownOrUpButton(c.up);
        EXPECT_EQ(speed->thisGameSpeedState, c.shown.state);
        EXPECT_EQ(Time::timeScale, c.shown.timeScale);
        EXPECT_EQ(Label(), c.shown.label);
        EXPECT_EQ(Background(), c.shown.background);
        EXPECT_TRUE(Shaking()) << "every press shakes, a clamped one too";
    }
}

TEST_F(GameSpeedManagerTest, TheShakeStartsUprightAndPlaysWhilePaused) {
    Frames(1);
    // A tilt left over from elsewhere. A shake returns to the rotation it started from, so without
    // a reset to upright before it starts it would end at 25 degrees.
    speed->transform().SetLocalEulerAngles({0, 0, 25});
    speed->SpeedDownOrUpButton(false);  // to a pause: time stands still
    ASSERT_EQ(Time::timeScale, 0);
    Frames(3);
    EXPECT_NE(speed->transform().localRotation(), Quat::identity()) << "shaking on real time";
    // Long enough for the shake to finish. The time scale is still 0, so only a tween on real time
    // gets there.
    Seconds(0.3f);
    EXPECT_FALSE(Shaking());
    EXPECT_EQ(speed->transform().localRotation(), Quat::identity()) << "the shake ends where it was set: upright";
}

TEST_F(GameSpeedManagerTest, TabCyclesTheRunningSpeedsWithoutShaking) {
    // Starts from Normal and repeats its first entry at the end, to show that the cycle wraps
    // round. Pause is not part of it.
    const Shown cycle[] = {{State::Double, 2, "Speed × 2", kDouble},
                           {State::FourTimes, 4, "Speed × 4", kFour},
                           {State::Normal, 1, "Speed × 1", kNormal},
                           {State::Double, 2, "Speed × 2", kDouble}};
    Frames(1);
    for (const Shown& shown : cycle) {
        PressKey(Key::Tab);
        EXPECT_EQ(speed->thisGameSpeedState, shown.state);
        EXPECT_EQ(Time::timeScale, shown.timeScale);
        EXPECT_EQ(Label(), shown.label);
        EXPECT_EQ(Background(), shown.background);
        EXPECT_FALSE(Shaking());
    }
}

TEST_F(GameSpeedManagerTest, TabLeavesAPauseAlone) {
    Frames(1);
    speed->SpeedDownOrUpButton(false);
    Seconds(0.3f);
    // Emptied so the check below can tell a refreshed label from an old one.
    speed->speedLabel->text = "";
    PressKey(Key::Tab);
    EXPECT_EQ(speed->thisGameSpeedState, State::Pause);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(Label(), "Speed × 0") << "still refreshed";
    EXPECT_EQ(Background(), Color::black());
}

TEST_F(GameSpeedManagerTest, TheLabelFollowsTheLanguageAtOnce) {
    Frames(1);
    speed->SpeedDownOrUpButton(true);
    for (std::string_view language : LanguageManager::languageNames) {
        // Changing the language doesn't write the label by itself here; UpdateTimeText does it at
        // once, without a frame.
        LanguageManager::currentLanguage = language;
        speed->UpdateTimeText();
        // The translated word brings its own space: the English text is "Speed " and gives "Speed
        // × 2".
        EXPECT_EQ(Label(), LanguageManager::GetText("speed") + "× 2") << language;
    }
    LanguageManager::currentLanguage = "chinese";
    speed->UpdateTimeText();
    EXPECT_EQ(Label(), "速度 × 2");
}

TEST_F(GameSpeedManagerTest, BackToNormalKeepsTheOldLabel) {
    Frames(1);
    // Two presses take the speed from Normal through Double to FourTimes.
    speed->SpeedDownOrUpButton(true);
    speed->SpeedDownOrUpButton(true);
    speed->TimeScaleBackToNormal();
    EXPECT_EQ(speed->thisGameSpeedState, State::Normal);
    EXPECT_EQ(Time::timeScale, 1);
    // Only the state and the time scale go back to normal. The label keeps its text until
    // something refreshes it.
    EXPECT_EQ(Label(), "Speed × 4");
}

TEST_F(GameSpeedManagerTest, SlowMotionKeepsTheStateAndUnpausingReturnsToIt) {
    Frames(1);
    speed->SpeedDownOrUpButton(true);
    // In spite of its name this slows time to a tenth and leaves the chosen state alone, which is
    // how GameUnPause knows what to return to: Double gives 2.
    speed->GamePause();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    EXPECT_EQ(speed->thisGameSpeedState, State::Double);
    speed->GameUnPause();
    EXPECT_EQ(Time::timeScale, 2);

    // From Double, two steps down pass Normal and reach Pause.
    speed->SpeedDownOrUpButton(false);
    speed->SpeedDownOrUpButton(false);  // paused
    speed->GameUnPause();
    // The scale is taken from the state, and for Pause that is 0, so closing a panel can't restart
    // a game the player has paused.
    EXPECT_EQ(Time::timeScale, 0) << "unpausing the slow motion keeps a chosen pause";
}

TEST_F(GameSpeedManagerTest, TheSpeedChangerShowsAndHides) {
    speed->HideSpeedChanger();
    EXPECT_FALSE(speed->speedChanger->activeSelf());
    speed->ShowSpeedChanger();
    EXPECT_TRUE(speed->speedChanger->activeSelf());
}

TEST_F(GameSpeedManagerTest, AManagerWithoutItsSceneObjectsStillSetsTheSpeed) {
    // Cleared after the manager has woken, so each later call meets the empty references: the
    // button, Tab and the changer's own switch.
    speed->speedLabel = nullptr;
    speed->bgImage = nullptr;
    speed->speedChanger = nullptr;
    Frames(1);
    speed->SpeedDownOrUpButton(true);
    PressKey(Key::Tab);
    speed->ShowSpeedChanger();
    // The button goes from Normal to Double and Tab on to FourTimes, so both steps took effect.
    EXPECT_EQ(Time::timeScale, 4);
}

// The builder's speed changer, through the player's pointer.
class SpeedChangerTest : public test::HudTest {
protected:
    void TearDown() override {
        Time::timeScale = 1;
        HudTest::TearDown();
    }
};

TEST_F(SpeedChangerTest, TheTwoButtonsChangeTheSpeedAndTheLabel) {
    GameSpeedManager* speed = BuildSpeedChanger(canvas());
    // The builder makes the manager ready at once, with no frame between.
    ASSERT_EQ(GameSpeedManager::instance, speed);
    // The buttons are looked up by name under the speed changer, so these names are part of what
    // the builder must keep.
    Transform* faster = speed->speedChanger->transform().Find("FasterButton");
    Transform* slower = speed->speedChanger->transform().Find("SlowerButton");
    ASSERT_TRUE(faster && slower);

    ClickOn(faster->gameObject());
    EXPECT_EQ(speed->thisGameSpeedState, State::Double);
    EXPECT_EQ(speed->speedLabel->text, "Speed × 2");
    EXPECT_EQ(speed->bgImage->color, speed->doubleColor);
    Seconds(0.3f);  // the shake is over, so the buttons are where they were
    // Two clicks from Double: the first reaches Normal, the second Pause.
    ClickOn(slower->gameObject());
    ClickOn(slower->gameObject());
    EXPECT_EQ(speed->thisGameSpeedState, State::Pause);
    EXPECT_EQ(Time::timeScale, 0);
    // This shake also has to end while the time scale is 0, or the next click could miss the moved
    // button.
    Seconds(0.3f);
    ClickOn(faster->gameObject());
    EXPECT_EQ(speed->thisGameSpeedState, State::Normal) << "the faster button leaves a pause, also while time stands";
}

TEST_F(SpeedChangerTest, TheStateColoursAreApartFromEachOtherAndFromBlack) {
    GameSpeedManager* speed = BuildSpeedChanger(canvas());
    // Black is included because a pause uses it as its background.
    const Color colours[] = {speed->normalColor, speed->doubleColor, speed->fourTimesColor, Color::black()};
    // j starts after i, so each of the six pairs is compared once and no colour with itself.
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j) EXPECT_NE(colours[i], colours[j]) << i << " and " << j;
}

}  // namespace
}  // namespace df
