// The heads-up rules: the launch-back button only between waves, the round display switched with
// the round, F for an extra relic choice in developer runs, Escape and the options button for the
// options panel, and the game-over panel's buttons; all through the scene's own builders and real input.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "flow/GameOverPanel.h"
#include "flow/GameSpeedManager.h"
#include "flow/LaunchButton.h"
#include "flow/MainCanvas.h"
#include "flow/OptionPanel.h"
#include "flow/PauseManager.h"
#include "flow/TimeManager.h"
#include "scene/HudObjects.h"
#include "scene/HudWidgets.h"
#include "scene/MainScene.h"
#include "scene/ProgressionPanels.h"
#include "tests/flow/HudFixture.h"
#include "tests/flow/MainSceneFixture.h"
#include "waves/SettlementPanel.h"

namespace df {
namespace {

// The rules tests build the widgets they need on the fixture's canvas, drive them with fed keys,
// clicks or direct calls, and read the outcome from scales, active flags, the time scale and label
// texts. For the panels and the launch-back button a local scale of 0 means closed or hidden. The
// last test loads the complete main scene instead and checks that its canvas points at the live
// instances. The constant names the object made by the registered relic template, and the tests
// count relic choices by that name.
constexpr const char* kRelicChoiceName = "RelicBootyPanel";

class HudRulesTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The template creates an empty object with a known name, so an extra choice can be
        // counted without building a real relic panel. It is registered before any key is pressed.
        Resources::RegisterTemplate(std::string(MainCanvas::kRelicBootyTemplate),
                                    [] { return GameObject::Create(kRelicChoiceName); });
        {
            Scene::BuildScope build(*scene);
            speed = BuildSpeedChanger(canvas());
            clock = BuildWaveClock(canvas());
            BuildOptionsPanel(canvas());
            mainCanvas = BuildHudObjects(canvas());
            Make<PauseManager>("PauseManager");
        }
        // The whole group is built before its first frame runs. If an instance is missing
        // afterwards, the fatal assertion ends the setup and the test body is skipped, so the null
        // launch pointer is never used.
        Frames(1);
        ASSERT_TRUE(LaunchButton::instance && OptionPanel::instance && GameOverPanel::instance &&
                    SettlementPanel::instance);
        launch = &LaunchButton::instance->gameObject();
    }
    // These values are static and outlive the test. A leftover time scale, quit request, developer
    // mode or template would change the tests that run after it in the same process.
    void TearDown() override {
        Time::timeScale = 1;
        Application::quitRequested = false;
        Application::developerMode = false;
        Resources::ClearTemplates();
        HudTest::TearDown();
    }

    float ScaleOf(const Component& component) const { return component.transform().localScale().x; }
    // Looks at the canvas's direct children only, so a choice counts when it is spawned right
    // under the canvas.
    int RelicChoices() {
        int n = 0;
        for (Transform* child : canvas().children()) n += child->gameObject().name == kRelicChoiceName ? 1 : 0;
        return n;
    }
    // A reference can't be null, so a missing path records a failure and returns the canvas
    // object, which lets the test carry on without a crash.
    GameObject& Named(const std::string& path) {
        GameObject* found = scene->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? *found : *canvasObject;
    }

    GameSpeedManager* speed = nullptr;
    TimeManager* clock = nullptr;
    MainCanvas* mainCanvas = nullptr;
    GameObject* launch = nullptr;
};

TEST_F(HudRulesTest, TheLaunchBackButtonShowsAndPulsesOnlyBetweenWaves) {
    Seconds(1);
    EXPECT_EQ(launch->transform().localScale().x, 0) << "at start";

    LaunchButton::instance->ShowButton();  // the last monster of a wave died
    // Both starting values lie outside the pulse of 0.95 to 1.05, so the first frame replaces
    // them. The 100 frames have to reach both ends of the pulse, and the tolerance allows for
    // frames that fall just beside a peak.
    float low = 2, high = 0;
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1);
        const float s = launch->transform().localScale().x;
        low = std::min(low, s);
        high = std::max(high, s);
    }
    EXPECT_NEAR(low, 0.95f, 0.005f);
    EXPECT_NEAR(high, 1.05f, 0.005f);

    LaunchButton::instance->HideButton();  // the next wave began
    Frames(1);
    EXPECT_EQ(launch->transform().localScale().x, 0);
    EXPECT_FALSE(EventSystem::ScreenPointOf(*launch)) << "invisible means not clickable";
}

TEST_F(HudRulesTest, ClickingLaunchBackEndsTheRoundDisplayAndStartsTheReport) {
    // Raises the speed first; at x1 the later check for a time scale of 1 would pass even if the
    // click reset nothing.
    speed->SpeedDownOrUpButton(true);
    ASSERT_NE(Time::timeScale, 1);
    LaunchButton::instance->ShowButton();
    Frames(1);
    ClickOn(*launch);
    EXPECT_FALSE(LaunchButton::instance->scaling);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(clock->gameObject().activeSelf());
    // Any scale above 0 is enough, as the report may still be growing at this moment.
    Seconds(1.5f);
    EXPECT_GT(ScaleOf(*SettlementPanel::instance), 0) << "the report plays while the ship flies home";
}

TEST_F(HudRulesTest, TheRoundDisplayFollowsTheRound) {
    // The end comes before any begin here, so hiding the display must also work when no round has
    // run.
    mainCanvas->GameRoundEnd();
    EXPECT_FALSE(clock->gameObject().activeSelf());
    mainCanvas->GameRoundBegin();
    EXPECT_TRUE(clock->gameObject().activeSelf());
    EXPECT_FALSE(speed->speedLabel->text.empty());
    mainCanvas->GameRoundEnd();
    EXPECT_FALSE(clock->gameObject().activeSelf());
}

TEST_F(HudRulesTest, FOpensAnExtraRelicChoiceEachTimeInADeveloperRunOnly) {
    PressKey(Key::F);
    EXPECT_EQ(RelicChoices(), 0) << "a player's game";
    Application::developerMode = true;
    PressKey(Key::F);
    EXPECT_EQ(RelicChoices(), 1);
    // The second press adds a choice beside the first and doesn't replace it, so the count goes
    // from 1 to 2.
    PressKey(Key::F);
    EXPECT_EQ(RelicChoices(), 2);
}

TEST_F(HudRulesTest, EscapeOpensTheOptionsPanelAndClosesIt) {
    EXPECT_EQ(ScaleOf(*OptionPanel::instance), 0);
    PressKey(Key::Escape);
    EXPECT_EQ(ScaleOf(*OptionPanel::instance), 1);
    PressKey(Key::Escape);
    EXPECT_EQ(ScaleOf(*OptionPanel::instance), 0);
    // Opens the panel once more so that the close button can be tried as a second way out.
    PressKey(Key::Escape);
    ClickOn(Named("MainCanvas/OptionPanel/closeButton"));
    EXPECT_EQ(ScaleOf(*OptionPanel::instance), 0);
}

TEST_F(HudRulesTest, TheOptionsButtonOpensTheOptionsPanel) {
    ClickOn(Named("MainCanvas/OptionsButton"));
    EXPECT_EQ(ScaleOf(*OptionPanel::instance), 1);
}

// The panel pauses the battle, so it cannot wait for scaled time.
TEST_F(HudRulesTest, TheGameOverPanelOpensOnRealTimeAndItsQuitButtonEndsTheGame) {
    EXPECT_EQ(ScaleOf(*GameOverPanel::instance), 0);
    // With the time scale at 0, an animation on scaled time would stay at scale 0. Only real time
    // can bring the panel to 1 within the 0.2 seconds.
    Time::timeScale = 0;
    GameOverPanel::instance->Show();
    Seconds(0.2f);
    EXPECT_EQ(ScaleOf(*GameOverPanel::instance), 1);
    ClickOn(Named("MainCanvas/GameOverPanel/quitButton"));
    EXPECT_TRUE(Application::quitRequested);
}

// The game's own scene ties every widget to the canvas and starts with the round display off.
class MainSceneHudTest : public test::MainSceneFixture {};

TEST_F(MainSceneHudTest, TheCanvasKnowsEveryWidgetAndTheRoundDisplayStartsOff) {
    ASSERT_TRUE(LoadMainScene(10));
    MainCanvas* canvas = MainCanvas::instance;
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->optionPanel, OptionPanel::instance);
    EXPECT_EQ(canvas->gameOverPanel, GameOverPanel::instance);
    ASSERT_TRUE(canvas->settlementPanel && canvas->wavePanel && canvas->gameSpeedPanel && canvas->coinsManager);
    // This field holds the panel's GameObject, while the options and game-over fields hold the
    // components, so it is compared with the address of the instance's object.
    EXPECT_EQ(canvas->settlementPanel, &SettlementPanel::instance->gameObject());
    GameObject* launch = SceneManager::activeScene()->Find("MainCanvas/LunchButton");
    ASSERT_NE(launch, nullptr);
    EXPECT_EQ(launch->transform().localScale().x, 0);
    EXPECT_EQ(SettlementPanel::instance->transform().localScale().x, 0);
    EXPECT_EQ(GameOverPanel::instance->transform().localScale().x, 0);
    EXPECT_EQ(OptionPanel::instance->transform().localScale().x, 0);
}

}  // namespace
}  // namespace df
