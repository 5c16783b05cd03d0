// The one-time hints in the game's own hint panel: each shown once and saved, a hint replacing
// another and the earlier timer taking the later hint away, the wording by platform and language;
// and the opening banner sliding in and out.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/HistoryManager.h"
#include "progression/SaveSystem.h"
#include "scene/HudWidgets.h"
#include "tests/flow/HudFixture.h"
#include "text/TipDetailContent.h"
#include "text/TipPanel.h"
#include "text/TutorialManagerPanel.h"

namespace df {
namespace {

// Drives the hint panel through one table row per hint, then the opening banner. Showing a hint
// sets its history flag, saves it and puts the hint in currentShip; a timer of five seconds of
// game time later removes whatever hint is current then. The tests therefore work by moving the
// clock to just before and just after such a limit. Time scale, platform and history flags are
// static, so tests that change them have to mind what the next step or test finds.
struct TipCase {
    const char* name;
    void (*show)(TipPanel&);
    bool* flag;
    // A pointer to member, so one row serves any panel: the fixture's own as well as one built
    // inside a test.
    Ref<GameObject> TipPanel::*tip;
};
// The lambdas capture nothing and so convert to plain function pointers. The flags are addresses
// of static members, which stay valid when ResetStaticState changes the values behind them.
const TipCase kTips[] = {
    {"upgrade with gold", [](TipPanel& p) { p.ShowUpdateWithGoldTip(); },
     &HistoryManager::tipUpgradeWithGoldShowed, &TipPanel::updateWithGoldTip},
    {"send the ship back", [](TipPanel& p) { p.ShowLaunchShipTip(); },
     &HistoryManager::tipLaunchShipShowed, &TipPanel::launchShipTip},
    {"change the speed", [](TipPanel& p) { p.ShowChangeGameSpeedTip(); },
     &HistoryManager::tipChangeGameSpeedShowed, &TipPanel::changeGameSpeedTip},
    {"upgrade with diamonds", [](TipPanel& p) { p.ShowUpdateWithDiamondTip(); },
     &HistoryManager::tipUpgraedeWithDiamondShowed, &TipPanel::updateWithDiamondTip},
    {"skip the flights", [](TipPanel& p) { p.ShowSkipAnimationTip(); },
     &HistoryManager::tipSkipAnimationShowed, &TipPanel::skipAnimationTip},
};

class TipPanelTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        tips = BuildTipPanel(canvas());
        Frames(1);
    }
    void TearDown() override {
        // A test may leave the clock stopped; it is set running before the base fixture takes the
        // scene down.
        Time::timeScale = 1;
        HudTest::TearDown();
    }

    static std::string TextOf(GameObject* tip) { return tip->GetComponent<TipDetailContent>()->tipText->text; }
    // Looks the key up without naming a language, so the answer is in the manager's current one.
    static std::string PcWording(GameObject* tip) {
        return LanguageManager::GetText(tip->GetComponent<TipDetailContent>()->tipOnPC);
    }
    static std::string MobileWording(GameObject* tip) {
        return LanguageManager::GetText(tip->GetComponent<TipDetailContent>()->tipOnMobile);
    }
    // The null test comes first because a used hint reads as null. The scale has to be exactly 1,
    // so a hint at any other size does not count as on screen.
    static bool OnScreen(GameObject* tip) {
        return tip && tip->activeInHierarchy() && tip->transform().localScale() == Vec3{1, 1, 1};
    }
    // The flags as the history file holds them.
    static HistoryData Saved() {
        const auto saved = SaveSystem::LoadHistoryData();
        // Without a saved file the caller gets a default HistoryData instead of an empty optional.
        return saved ? *saved : HistoryData{};
    }

    TipPanel* tips = nullptr;
};

TEST_F(TipPanelTest, EachHintShowsOnceSavesItsFlagAndGoesAfterFiveSeconds) {
    for (const TipCase& c : kTips) {
        SCOPED_TRACE(c.name);
        GameObject* tip = tips->*c.tip;
        ASSERT_NE(tip, nullptr);
        EXPECT_FALSE(tip->activeSelf()) << "waits switched off";
        c.show(*tips);
        EXPECT_TRUE(*c.flag);
        // Clearing the flags in memory first means that a true flag afterwards can only have come
        // from the saved file. It also brings back the flags of the hints shown earlier in the
        // loop.
        HistoryManager::ResetStaticState();
        HistoryManager::ApplyHistoryData(Saved());
        EXPECT_TRUE(*c.flag) << "saved at once";
        EXPECT_EQ(tips->currentShip, tip);
        Seconds(0.2f);
        EXPECT_TRUE(OnScreen(tip));
        EXPECT_EQ(TextOf(tip), PcWording(tip));
        // Together with the 0.2 s above this makes 5.2 s, just past the hint's lifetime.
        Seconds(5);
        EXPECT_EQ(tips->*c.tip, nullptr) << "a hint is used once";
        EXPECT_EQ(tips->currentShip, nullptr);
        c.show(*tips);  // asked for again: the flag keeps it away
        EXPECT_EQ(tips->currentShip, nullptr);
    }
}

TEST_F(TipPanelTest, AHintAlreadySeenInThisSaveIsNotShownAgain) {
    HistoryManager::tipLaunchShipShowed = true;
    GameObject* tip = tips->launchShipTip;
    tips->ShowLaunchShipTip();
    Seconds(0.5f);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(tips->currentShip, nullptr);
    // No file at all means the call turned back before saving, not merely before showing.
    EXPECT_FALSE(SaveSystem::LoadHistoryData()) << "nothing to save";
}

TEST_F(TipPanelTest, AMissingHintStillSetsAndSavesItsFlag) {
    scene->Destroy(tips->skipAnimationTip.get());
    // The destroyed hint is gone after this frame, and the panel's reference to it then reads as
    // null.
    Frames(1);
    ASSERT_EQ(tips->skipAnimationTip, nullptr);
    tips->ShowSkipAnimationTip();
    EXPECT_TRUE(HistoryManager::tipSkipAnimationShowed);
    EXPECT_TRUE(Saved().tipSkipAnimationShowed);
    EXPECT_EQ(tips->currentShip, nullptr);
}

TEST_F(TipPanelTest, ALaterHintReplacesTheEarlierAndTheEarlierTimerTakesItAway) {
    GameObject* gold = tips->updateWithGoldTip;
    GameObject* launch = tips->launchShipTip;
    tips->ShowUpdateWithGoldTip();
    Seconds(2);
    tips->ShowLaunchShipTip();
    Frames(1);
    EXPECT_EQ(tips->updateWithGoldTip, nullptr) << "destroyed at once";
    EXPECT_EQ(tips->currentShip, launch);
    Seconds(2.7f);  // 4.7 s after the first
    EXPECT_TRUE(OnScreen(launch));
    Seconds(0.5f);  // the first hint's 5 s are over
    EXPECT_EQ(tips->currentShip, nullptr);
    EXPECT_EQ(tips->launchShipTip, nullptr) << "gone at about 3 s of its own 5";
    // By now the second hint's own timer has run out too, about 6.2 s after it was shown; it has
    // to cope with an empty currentShip.
    Seconds(3);
    EXPECT_EQ(tips->currentShip, nullptr) << "its own timer finds nothing left";
    (void)gold;
}

TEST_F(TipPanelTest, AHintLaterThanTheEarlierTimerStaysForItsOwnFiveSeconds) {
    tips->ShowUpdateWithGoldTip();
    Seconds(5.5f);
    GameObject* speed = tips->changeGameSpeedTip;
    tips->ShowChangeGameSpeedTip();
    // 4.5 s is short of this hint's five and the next second takes it to 5.5. The first timer
    // fired before this hint appeared, so it cannot cut it short.
    Seconds(4.5f);
    EXPECT_TRUE(OnScreen(speed));
    Seconds(1);
    EXPECT_EQ(tips->changeGameSpeedTip, nullptr);
}

TEST_F(TipPanelTest, AHintStaysWhileTheGameIsPaused) {
    GameObject* tip = tips->updateWithDiamondTip;
    Time::timeScale = 0;
    tips->ShowUpdateWithDiamondTip();
    // Twice a hint's lifetime passes, but at time scale 0 none of it counts; the full five seconds
    // still have to run after the clock starts again.
    Seconds(10);
    EXPECT_EQ(tips->currentShip, tip);
    Time::timeScale = 1;
    Seconds(5.3f);
    EXPECT_EQ(tips->updateWithDiamondTip, nullptr);
}

TEST_F(TipPanelTest, EveryHintTakesTheWordingOfTheRunningPlatform) {
    // Desktop comes last, so that is the platform the loop leaves set.
    for (RuntimePlatform platform : {RuntimePlatform::android, RuntimePlatform::desktop}) {
        SCOPED_TRACE(platform == RuntimePlatform::android ? "android" : "desktop");
        Application::platform = platform;
        // Built after the platform is set, since the wording is chosen when the hints first become
        // active. The fixture's own panel is not used here.
        TipPanel* fresh = BuildTipPanel(canvas());
        Frames(1);  // first activation: every hint's text, also the waiting ones
        for (const TipCase& c : kTips) {
            GameObject* tip = fresh->*c.tip;
            const std::string wanted = platform == RuntimePlatform::android ? MobileWording(tip) : PcWording(tip);
            EXPECT_FALSE(wanted.empty()) << c.name;
            EXPECT_EQ(TextOf(tip), wanted) << c.name;
            EXPECT_NE(MobileWording(tip), PcWording(tip)) << c.name << ": the two wordings are one";
        }
        fresh->ShowChangeGameSpeedTip();
        // The call above set the speed hint's flag, which would keep the hint away in the second
        // round of the loop.
        HistoryManager::ResetStaticState();
        Seconds(0.2f);
        const std::string shown = TextOf(fresh->currentShip);
        EXPECT_EQ(shown, platform == RuntimePlatform::android ? MobileWording(fresh->currentShip)
                                                              : PcWording(fresh->currentShip));
        scene->Destroy(&fresh->gameObject());
        Frames(1);
    }
}

TEST_F(TipPanelTest, AHintReadsInTheLanguageChosenWhenItShows) {
    LanguageManager::currentLanguage = "chinese";
    GameObject* tip = tips->changeGameSpeedTip;
    // The hint already had a text from SetUp, so showing it has to write the text anew; no frame
    // runs before the check.
    tips->ShowChangeGameSpeedTip();
    const std::string key = tip->GetComponent<TipDetailContent>()->tipOnPC;
    EXPECT_EQ(TextOf(tip), LanguageManager::GetText(key, "chinese"));
    EXPECT_NE(TextOf(tip), LanguageManager::GetText(key, "english"));
}

TEST_F(TipPanelTest, AWordingKeyTheTableLacksIsShownAsWrittenWithALogLine) {
    GameObject* tip = tips->launchShipTip;
    // The key is changed after the first text was written, so the lookup has to happen again when
    // the hint is shown.
    tip->GetComponent<TipDetailContent>()->tipOnPC = "noSuchHint";
    tips->ShowLaunchShipTip();
    EXPECT_EQ(TextOf(tip), "noSuchHint");
    EXPECT_TRUE(LogBuffer::Contains("noSuchHint"));
}

// The banner slides in on real time, and out after 7 s of game time.
class TutorialBannerTest : public test::HudTest {
protected:
    void TearDown() override {
        Time::timeScale = 1;
        HudTest::TearDown();
    }
    float Height() const { return RectTransform::Of(banner->gameObject()).anchoredPosition().y; }
    TutorialManagerPanel* banner = nullptr;
};

TEST_F(TutorialBannerTest, SlidesInAtOnceAndOutSevenSecondsLater) {
    banner = BuildTutorialBanner(canvas());
    EXPECT_EQ(TutorialManagerPanel::instance, banner);
    EXPECT_FLOAT_EQ(Height(), TutorialManagerPanel::kHiddenY) << "starts out of view";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Height(), TutorialManagerPanel::kShownY);
    // 6.8 s after building, still short of seven; the next 0.8 s cover the end of the wait and the
    // slide out.
    Seconds(6.4f);
    EXPECT_FLOAT_EQ(Height(), TutorialManagerPanel::kShownY);
    Seconds(0.8f);
    EXPECT_FLOAT_EQ(Height(), TutorialManagerPanel::kHiddenY);
}

TEST_F(TutorialBannerTest, WhilePausedItSlidesInButWaitsToSlideOut) {
    Time::timeScale = 0;
    banner = BuildTutorialBanner(canvas());
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Height(), TutorialManagerPanel::kShownY);
    Seconds(20);
    EXPECT_FLOAT_EQ(Height(), TutorialManagerPanel::kShownY);
    Time::timeScale = 1;
    // The wait starts from nothing here, because the 20 s at time scale 0 added no game time.
    Seconds(7.5f);
    EXPECT_FLOAT_EQ(Height(), TutorialManagerPanel::kHiddenY);
}

TEST_F(TutorialBannerTest, ShownItSitsJustAboveTheBottomOfTheScreenAndHiddenJustBelow) {
    for (int height : {720, 1080, 2160}) {
        Screen::height = height;
        // Keeps 16:9, so 720 gives a width of 1280 and 2160 gives 3840. The size is set before the
        // banner is built.
        Screen::width = height * 16 / 9;
        banner = BuildTutorialBanner(canvas());
        Seconds(0.4f);
        Vec2 corners[4];
        // Corner 0 gives the lower edge and corner 1 the upper one, with y growing upwards from
        // the bottom of the screen. Shown, the lower edge has to lie between 0 and a tenth of the
        // height, 72 at 720; hidden, the upper edge must not rise above 0.
        RectTransform::Of(banner->gameObject()).GetScreenCorners(corners);
        EXPECT_GT(corners[0].y, 0) << height << ": fully on screen";
        EXPECT_LT(corners[0].y, float(height) * 0.1f) << height << ": low on the screen";
        // Hides the banner directly, which spares the seven seconds of waiting for each height.
        banner->HideTutorial();
        Seconds(0.4f);
        RectTransform::Of(banner->gameObject()).GetScreenCorners(corners);
        EXPECT_LE(corners[1].y, 0) << height << ": fully below the screen";
        scene->Destroy(&banner->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace df
