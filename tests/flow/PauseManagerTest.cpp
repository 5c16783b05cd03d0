// The pause: P and the Pause key, the x0 speed shown as paused, the panels that hold the battle on
// the planet, the lost focus, and Escape closing the topmost panel; through the scene's own
// builders and real keys.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "flow/ConfirmPanel.h"
#include "flow/EndingPanel.h"
#include "flow/GameManager.h"
#include "flow/GameSpeedManager.h"
#include "flow/MainCanvas.h"
#include "flow/OptionPanel.h"
#include "flow/PauseManager.h"
#include "flow/RunHistoryPanel.h"
#include "scene/ConfirmDialogs.h"
#include "scene/HudObjects.h"
#include "scene/HudWidgets.h"
#include "scene/ProgressionPanels.h"
#include "scene/UIWidgets.h"
#include "tests/flow/HudFixture.h"
#include "waves/SettlementPanel.h"

namespace df {
namespace {

using Speed = GameSpeedManager::GameSpeedState;
using State = GameManager::GameState;

// The tests share one outcome, the time scale, which several causes can hold at 0: the player's
// pause, the x0 speed, an open panel and a lost focus. The chosen speed is kept apart from these,
// so that it can come back when the cause ends. A test usually picks a speed, applies one cause,
// lets a frame pass so the pause manager can react, and compares the time scale and the banner.
// Later tests follow Escape and clicks through panels that lie on top of each other.
class PauseTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // ConfirmPanel::Ask needs this template, so it is registered before any test can ask a
        // question.
        RegisterConfirmPanelTemplate();
        {
            Scene::BuildScope build(*scene);
            game = Make<GameManager>("GameManager");
            // An open panel holds the battle in this state but not in space, so the tests start on
            // the planet unless they choose another state.
            game->thisGameState = State::playing;
            speed = BuildSpeedChanger(canvas());
            BuildOptionsPanel(canvas());
            BuildHudObjects(canvas());
            BuildRunHistoryPanel(canvas());
            pause = Make<PauseManager>("PauseManager");
            // The banner is handed over by hand, before the first frame runs; BannerShown() reads
            // it through this field.
            pause->banner = BuildPauseBanner(canvas());
        }
        Frames(1);
    }
    void TearDown() override {
        // Left at false, the lost focus would pause the game in the next test.
        Application::hasFocus = true;
        Time::timeScale = 1;
        Resources::ClearTemplates();
        HudTest::TearDown();
    }

    // Scaled seconds that pass in that much real time.
    float GameSeconds(float real) {
        // The difference between two readings of the scaled clock: half a real second gives about
        // 1 at x2 and exactly 0 while paused.
        const float before = Time::time();
        Seconds(real);
        return Time::time() - before;
    }
    bool BannerShown() const { return pause->banner->activeInHierarchy(); }
    bool OptionsOpen() const { return OptionPanel::instance->transform().localScale().x > 0; }
    // Empty when the speed widget has no button or the button is not on screen, so callers must
    // check it before use.
    std::optional<Vec2> SpeedButtonPoint() const {
        Button* button = speed->gameObject().GetComponentInChildren<Button>();
        return button ? EventSystem::ScreenPointOf(button->gameObject()) : std::nullopt;
    }

    GameManager* game = nullptr;
    GameSpeedManager* speed = nullptr;
    PauseManager* pause = nullptr;
};

TEST_F(PauseTest, PAndThePauseKeyStopTheGameAndResumeAtTheSpeedBefore) {
    struct Case {
        Speed speed;
        float timeScale;
    };
    // Two keys with three speeds make six rounds. Each one sets its own speed first, so nothing
    // carries over from the round before.
    for (const Key key : {Key::P, Key::Pause})
        for (const Case c : {Case{Speed::Normal, 1}, {Speed::Double, 2}, {Speed::FourTimes, 4}}) {
            SCOPED_TRACE(Input::KeyName(key));
            speed->SetSpeedState(c.speed);
            PressKey(key);
            EXPECT_EQ(Time::timeScale, 0);
            EXPECT_EQ(GameSeconds(0.5f), 0) << "the game stands still";
            EXPECT_TRUE(BannerShown());
            EXPECT_EQ(speed->thisGameSpeedState, c.speed) << "the chosen speed is kept";
            PressKey(key);
            // The time scale is restored from the kept speed: Double gives 2 and FourTimes gives
            // 4, not a plain 1.
            EXPECT_EQ(Time::timeScale, c.timeScale);
            EXPECT_FALSE(BannerShown());
            EXPECT_GT(GameSeconds(0.1f), 0);
        }
}

// The slower button's x0 is the same pause, never a silent one: P and the faster button leave it for x1.
TEST_F(PauseTest, TheZeroSpeedShowsAsPausedAndPLeavesItForNormal) {
    speed->SpeedDownOrUpButton(false);
    Frames(1);
    ASSERT_EQ(speed->thisGameSpeedState, Speed::Pause);
    EXPECT_TRUE(BannerShown());
    PressKey(Key::Tab);
    EXPECT_EQ(speed->thisGameSpeedState, Speed::Pause) << "Tab leaves a pause alone";
    EXPECT_TRUE(BannerShown());
    PressKey(Key::P);
    // The x0 speed replaced the chosen one, so there is no earlier speed to return to and P goes
    // to x1.
    EXPECT_EQ(speed->thisGameSpeedState, Speed::Normal);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(BannerShown());
}

TEST_F(PauseTest, AClickOnTheBannerResumes) {
    // A speed other than x1 shows that the click resumes at the chosen speed and doesn't just set
    // the time scale to 1.
    speed->SetSpeedState(Speed::Double);
    PressKey(Key::P);
    ClickOn(*pause->banner);
    EXPECT_FALSE(pause->playerPaused);
    EXPECT_EQ(Time::timeScale, 2);
}

// A round that ends while paused stays paused: the round end's x1 waits for the player.
TEST_F(PauseTest, ThePauseOutlastsTheRoundEndsSpeedReset) {
    speed->SetSpeedState(Speed::FourTimes);
    PressKey(Key::P);
    // Called during the pause, this changes only the speed to come back to. The time scale stays
    // 0, and the next P gives 1 instead of the earlier 4.
    speed->TimeScaleBackToNormal();
    EXPECT_EQ(Time::timeScale, 0);
    PressKey(Key::P);
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(PauseTest, AnOpenPanelHoldsTheBattleOnThePlanetOnly) {
    struct Case {
        State state;
        bool holds;
    };
    for (const Case c : {Case{State::playing, true}, {State::gameOver, true}, {State::inSpace, false}}) {
        SCOPED_TRACE(GameManager::GameStateName(c.state));
        game->thisGameState = c.state;
        // At x4 the three outcomes can be told apart: 0 is held, 4 is untouched or restored, and 1
        // would mean the speed was lost.
        speed->SetSpeedState(Speed::FourTimes);
        MainCanvas::instance->OptionsButtonClick();
        // The hold follows the open panel a frame later, and so does the release after closing.
        Frames(1);
        EXPECT_EQ(Time::timeScale, c.holds ? 0 : 4);
        EXPECT_FALSE(BannerShown()) << "the panel says enough";
        OptionPanel::instance->optionCloseButtonClick();
        Frames(1);
        EXPECT_EQ(Time::timeScale, 4) << "the speed before comes back";
    }
}

// The report holds the battle it reports on, so it runs on real time.
TEST_F(PauseTest, TheReportOpensWhileItHoldsTheBattle) {
    // In this state an open panel holds the battle, so the report itself brings the time scale to
    // 0 while it is still opening.
    game->thisGameState = State::gameOver;
    SettlementPanel::instance->ShowSettlement();
    Seconds(1.5f);
    EXPECT_EQ(SettlementPanel::instance->transform().localScale().x, 1);
    EXPECT_EQ(Time::timeScale, 0);
    SettlementPanel::instance->CloseButton();
    Frames(1);
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(PauseTest, LosingTheFocusPausesUntilThePlayerResumes) {
    speed->SetSpeedState(Speed::Double);
    Application::hasFocus = false;
    Frames(1);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(BannerShown());
    Application::hasFocus = true;
    // Several frames pass with the focus back, to show that its return alone doesn't resume the
    // game.
    Frames(5);
    EXPECT_EQ(Time::timeScale, 0) << "the game waits for the player's return";
    PressKey(Key::P);
    EXPECT_EQ(Time::timeScale, 2);
}

TEST_F(PauseTest, EscapeClosesTheTopmostPanelOrOpensTheOptions) {
    PressKey(Key::Escape);
    ASSERT_TRUE(OptionsOpen());
    int cancelled = 0;
    // Opens a question over the options, so two panels are up at once. The callback counts its
    // calls, which shows that Escape cancels the question exactly once.
    ConfirmPanel::Ask({.titleKey = "quitRoundTitle", .text = "?", .confirmKey = "quit", .onCancel = [&] { ++cancelled; }});
    Frames(1);
    PressKey(Key::Escape);
    EXPECT_EQ(cancelled, 1) << "the newer panel goes first";
    EXPECT_EQ(ConfirmPanel::Open(), nullptr);
    EXPECT_TRUE(OptionsOpen());
    PressKey(Key::Escape);
    EXPECT_FALSE(OptionsOpen());
    EXPECT_EQ(Time::timeScale, 1);
    // With both panels closed, the same key has nothing left to close and opens the options again.
    PressKey(Key::Escape);
    EXPECT_TRUE(OptionsOpen());
}

// The run history from the options holds the battle as the options did, takes every click over
// the screen, and Escape closes it alone.
TEST_F(PauseTest, TheRunHistoryIsAPanelLikeTheOthers) {
    // The point is taken while nothing covers the button. The same spot is tested again under the
    // panel, where the hit must change.
    const auto behind = SpeedButtonPoint();
    ASSERT_TRUE(behind);
    ASSERT_NE(EventSystem::Raycast(*scene, *behind), nullptr) << "the speed button takes clicks";
    speed->SetSpeedState(Speed::Double);
    PressKey(Key::Escape);
    ASSERT_TRUE(OptionsOpen());
    Transform* opener = OptionPanel::instance->transform().Find("runHistoryButton");
    ASSERT_NE(opener, nullptr);
    // Invokes the button's handler directly, so this step doesn't depend on where the button is
    // drawn.
    opener->gameObject().GetComponent<Button>()->onClick.Invoke();
    Frames(1);
    RunHistoryPanel* history = RunHistoryPanel::instance;
    ASSERT_TRUE(history->shown());
    EXPECT_FALSE(OptionsOpen());
    EXPECT_EQ(Time::timeScale, 0) << "the battle waits while the history is read";
    // The hit must be the history panel itself; a click that merely missed the button could still
    // reach something else behind it.
    EXPECT_EQ(EventSystem::Raycast(*scene, *behind), &history->gameObject()) << "the speed button behind takes no click";
    PressKey(Key::Escape);
    EXPECT_FALSE(history->shown());
    EXPECT_FALSE(OptionsOpen()) << "Escape closed the history and opened nothing";
    EXPECT_EQ(Time::timeScale, 2);
}

// The ending has one way on, its button: Escape opens nothing over it.
TEST_F(PauseTest, TheEndingTakesEveryClickAndEscapeLeavesIt) {
    const auto behind = SpeedButtonPoint();
    ASSERT_TRUE(behind);
    // In space an open panel doesn't hold the battle, so the ending is tried where the game keeps
    // running.
    game->thisGameState = State::inSpace;
    EndingPanel::instance->Show();
    Seconds(1);
    ASSERT_TRUE(EndingPanel::instance->shown());
    // The ending covers the spot where the speed button took clicks, so the ray stops at the
    // panel.
    EXPECT_EQ(EventSystem::Raycast(*scene, *behind), &EndingPanel::instance->gameObject());
    PressKey(Key::Escape);
    EXPECT_FALSE(OptionsOpen());
    EXPECT_TRUE(EndingPanel::instance->shown());
}

TEST_F(PauseTest, AQuestionThatMustBeAnsweredIgnoresEscape) {
    // With escapeCancels off the key is still used up by the question: it neither closes it nor
    // reaches the options below.
    ConfirmPanel::Ask({.titleKey = "resumeTitle", .text = "?", .confirmKey = "resumeRound", .escapeCancels = false});
    Frames(1);
    PressKey(Key::Escape);
    EXPECT_NE(ConfirmPanel::Open(), nullptr);
    EXPECT_FALSE(OptionsOpen()) << "nor does Escape open the options under it";
}

TEST_F(PauseTest, KeysTypedIntoAFieldAreNotTheGamesKeys) {
    auto* field = BuildInputField("field", canvas(), {{0, 0}, {300, 60}});
    Frames(1);
    // Once the field is active it takes the typed P as text, so the pause manager must not act on
    // the same key.
    field->ActivateInputField();
    PressKey(Key::P);
    EXPECT_FALSE(pause->playerPaused);
}

}  // namespace
}  // namespace df
