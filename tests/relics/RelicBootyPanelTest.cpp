// The relic choice: the deal and its layout, the test pool, the one refresh with its ad, the hover and
// the press that grants a relic and slides the panel away on real time at any game speed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "ads/ADCanvas.h"
#include "ads/AdService.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "flow/GameSpeedManager.h"
#include "flow/MainCanvas.h"
#include "progression/CoinsManager.h"
#include "progression/DataManager.h"
#include "relics/RelicBootyContainer.h"
#include "relics/RelicBootyPanel.h"
#include "relics/RelicManager.h"
#include "scene/RelicRow.h"
#include "scene/RelicTemplates.h"
#include "tests/TestAssets.h"
#include "tests/engine/EngineFixture.h"
#include "text/LanguageManager.h"

namespace df::test {
namespace {

using Speed = GameSpeedManager::GameSpeedState;

// Plays the relic choice from the opening of the panel to its end, in a scene built by the
// fixture, with an ad service that only counts its calls. Open spawns the panel through
// MainCanvas, OpenAndDeal also runs frames until the cards are out, and Cards reads those still
// alive. The tests then press, hover or refresh and compare relic counters, ad counts, positions
// and scales. Time passes only through Frames, so each wait is a number of frames set against a
// duration in real seconds.
struct RecordingAds : AdService {
    int loads = 0, shows = 0, rewardLoads = 0;
    void LoadFullScreenVideo() override { ++loads; }
    void ShowFullScreenVideo() override { ++shows; }
    void LoadRewardedVideo() override { ++rewardLoads; }
};

// Static state is reset before the scene is built, so neither levels nor log lines of an earlier
// test reach this one. The closing frame lets the new components run once before the test body
// starts.
struct RelicBootyPanelTest : EngineTest {
    RelicBootyPanelTest() {
        Resources::SetRoot(TestAssetsDir());
        DataManager::ResetStaticState();
        LogBuffer::Clear();
        RegisterRelicShowerTemplate();
        RegisterRelicTemplates();
        scene->CreateGameObject("CoinsManager")->AddComponent<CoinsManager>();
        speed = scene->CreateGameObject("GameSpeedManager")->AddComponent<GameSpeedManager>();
        GameObject* adObject = scene->CreateGameObject("ADCanvas");
        ads = adObject->AddComponent<RecordingAds>();
        adObject->AddComponent<ADCanvas>();
        GameObject* canvas = scene->CreateGameObject("MainCanvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<MainCanvas>();
        relics = BuildRelicRow(canvas->transform());
        Frames(1);
    }
    // SetOfferedCount writes a static level, which would otherwise stay set for the next test.
    ~RelicBootyPanelTest() override { DataManager::ResetStaticState(); }

    // The panel as the dialogue's end opens it.
    RelicBootyPanel* Open() {
        // Gives null when no panel is in the scene. Tests that open several get rid of the earlier
        // one first.
        MainCanvas::SpawnRelicBooty();
        const auto panels = scene->FindObjectsOfType<RelicBootyPanel>();
        return panels.empty() ? nullptr : panels.back();
    }
    RelicBootyPanel* OpenAndDeal() {
        RelicBootyPanel* panel = Open();
        Frames(kDealFrames);
        return panel;
    }
    // A Ref to a destroyed card reads as null and is skipped, so the result can be shorter than
    // the panel's own list.
    static std::vector<RelicBootyContainer*> Cards(const RelicBootyPanel& panel) {
        std::vector<RelicBootyContainer*> cards;
        for (const Ref<RelicBootyContainer>& card : panel.relicBootyContainerList)
            if (RelicBootyContainer* dealt = card) cards.push_back(dealt);
        return cards;
    }
    // The number of cards is the level plus 2: level -1 deals one card and level 1 deals three.
    // After a reset, without this call, the tests expect two.
    static void SetOfferedCount(int32_t level) { DataManager::baseRelicChooseCountLevel = level; }

    // Past the deal's half second, in frames of 0.02 s of real time.
    static constexpr int kDealFrames = 27;
    // 14 frames of 0.02 s are 0.28 s.
    static constexpr int kPopFrames = 14;  // past a card's quarter-second pop

    GameSpeedManager* speed = nullptr;
    RecordingAds* ads = nullptr;
    RelicManager* relics = nullptr;
};

// Card i of n stands at (i - (n - 1) / 2) * 250. With two cards that is -125 and 125, with three
// -250, 0 and 250.
TEST_F(RelicBootyPanelTest, CardsSitAQuarterThousandApartAroundTheMiddle) {
    struct Case {
        int32_t level;
        std::vector<float> xs;
    };
    for (const Case& c : {Case{-1, {0}}, Case{0, {-125, 125}}, Case{1, {-250, 0, 250}}}) {
        SetOfferedCount(c.level);
        // Checked before the deal, so that a wrong count for the level is told apart from a wrong
        // layout.
        ASSERT_EQ(size_t(DataManager::getCurrentValueByString("baseRelicChooseCount")), c.xs.size())
            << "level " << c.level << " offers that many cards";
        RelicBootyPanel* panel = OpenAndDeal();
        ASSERT_NE(panel, nullptr);
        // The cards only start to grow when they are dealt, so full scale needs this second wait.
        Frames(kPopFrames);
        const auto cards = Cards(*panel);
        ASSERT_EQ(cards.size(), c.xs.size()) << "level " << c.level;
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_FLOAT_EQ(cards[i]->transform().localPosition().x, c.xs[i]) << "level " << c.level << " card " << i;
            EXPECT_FLOAT_EQ(cards[i]->transform().localPosition().y, 0);
            EXPECT_FLOAT_EQ(cards[i]->transform().localScale().x, 1) << "the card has popped open";
            EXPECT_FALSE(cards[i]->relicName.empty());
            EXPECT_FALSE(cards[i]->relicNameText->text.empty());
        }
        ASSERT_NE(panel->relicBootyContainerTemplate, nullptr);
        EXPECT_FALSE(panel->relicBootyContainerTemplate->gameObject().activeSelf()) << "the template stays hidden";
        // The old panel must be out of the scene before the next case, or Open could find it.
        // Destroyed objects leave with the frame.
        Destroy(&panel->gameObject());
        Frames(1);
    }
}

TEST_F(RelicBootyPanelTest, TheDealComesAfterHalfASecondOfRealTimeEvenWhilePaused) {
    speed->thisGameSpeedState = Speed::Pause;
    // The state is only assigned above; this call, whose result is dropped, puts it into effect.
    speed->GetCurrentTimeScale();
    RelicBootyPanel* panel = Open();
    // 20 frames are 0.4 s, short of the half second. The other 7 below bring the total to 0.54 s.
    Frames(20);
    EXPECT_TRUE(Cards(*panel).empty());
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1) << "the panel popped open on real time";
    EXPECT_EQ(panel->talkContentText->text, "");
    Frames(kDealFrames - 20);
    EXPECT_EQ(Cards(*panel).size(), 2u);
}

TEST_F(RelicBootyPanelTest, ACardShowsItsRelicsWordsAndIcon) {
    SetOfferedCount(-1);
    // at() throws when nothing was dealt, so an empty deal fails the test here and not through a
    // bad read.
    RelicBootyContainer* card = Cards(*OpenAndDeal()).at(0);
    EXPECT_EQ(card->relicNameText->text, LanguageManager::GetText(card->relicName));
    EXPECT_EQ(card->relicDetailText->text, LanguageManager::GetText(card->relicName + "Detail"));
    // The comparison above would also hold if the lookup handed back its own key, so this one
    // rules that out.
    EXPECT_NE(card->relicDetailText->text, card->relicName + "Detail") << "every relic has its description";
    ASSERT_NE(card->relicIconImage->sprite, nullptr);
    EXPECT_FLOAT_EQ(RectTransform::Of(card->relicIconImage->gameObject()).sizeDelta().x,
                    card->relicIconImage->sprite->width);
}

TEST_F(RelicBootyPanelTest, OnlyRecordsMarkedInTestAreOfferedWhenAnyIs) {
    namespace fs = std::filesystem;
    // The process id keeps test programs that run side by side out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("deepfield-relic-pool-" + std::to_string(::getpid()));
    fs::create_directories(root / "RelicSOs");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the root changes.
    std::ofstream(root / "RelicSOs" / "poolTestA.xml") << "<relic relicName=\"anchor\" inTest=\"false\"/>";
    std::ofstream(root / "RelicSOs" / "poolTestB.xml") << "<relic relicName=\"hammer\" inTest=\"true\"/>";
    std::ofstream(root / "RelicSOs" / "poolTestC.xml") << "<relic relicName=\"goldBullet\" inTest=\"false\"/>";
    Resources::SetRoot(root);
    SetOfferedCount(1);
    std::vector<std::string> shown;
    // Four panels of three cards give twelve names. The one marked record must fill all three
    // places of a deal, so repeats within a panel are expected here.
    for (int panel = 0; panel < 4; ++panel) {
        RelicBootyPanel* opened = OpenAndDeal();
        for (const RelicBootyContainer* card : Cards(*opened)) shown.push_back(card->relicName);
        Destroy(&opened->gameObject());
    }
    // The root is put back and the folder removed before the first ASSERT, which leaves the test
    // when it fails and would skip both.
    Resources::SetRoot(TestAssetsDir());
    fs::remove_all(root);
    ASSERT_EQ(shown.size(), 12u);
    for (const std::string& name : shown) EXPECT_EQ(name, "hammer");
}

TEST_F(RelicBootyPanelTest, TheRefreshDealsAgainOnceAndShowsAnAd) {
    SetOfferedCount(1);
    RelicBootyPanel* panel = OpenAndDeal();
    const auto first = Cards(*panel);
    ASSERT_EQ(first.size(), 3u);
    // Taken before the press, so that only the ad of the refresh is counted.
    const int shows = ads->shows;

    panel->refreshButton->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(panel->refreshButton->activeSelf()) << "one refresh per panel";
    EXPECT_EQ(ads->shows, shows + 1);
    const auto second = Cards(*panel);
    ASSERT_EQ(second.size(), 3u);
    for (RelicBootyContainer* card : second)
        for (RelicBootyContainer* old : first) EXPECT_NE(card, old);
    // The first deal is destroyed by the refresh but leaves the scene only with the next frame.
    Frames(1);
    EXPECT_EQ(scene->FindObjectsOfType<RelicBootyContainer>().size(), 3u) << "the first deal is gone";
}

// The base falls or the ship leaves while the cards are up: the choice closes with the round.
TEST_F(RelicBootyPanelTest, TheEndOfTheRoundClosesAnOpenChoice) {
    ASSERT_NE(OpenAndDeal(), nullptr);
    // Only the panel has to be closed by this: the second check shows that its cards go with it.
    MainCanvas::instance->GameRoundEnd();
    Frames(1);
    EXPECT_TRUE(scene->FindObjectsOfType<RelicBootyPanel>().empty());
    EXPECT_TRUE(scene->FindObjectsOfType<RelicBootyContainer>().empty());
}

TEST_F(RelicBootyPanelTest, ARefreshBeforeTheFirstDealJustDeals) {
    RelicBootyPanel* panel = Open();
    // One frame is 0.02 s, so the panel is open but the timed deal is still far off. The cards
    // must come from the refresh itself, within the call.
    Frames(1);
    panel->RefreshButton();
    EXPECT_EQ(Cards(*panel).size(), 2u);
    EXPECT_EQ(ads->shows, 1);
}

TEST_F(RelicBootyPanelTest, ACardGrowsUnderThePointerOnRealTime) {
    // With scaled time at a standstill, any growth has to come from real time.
    Time::timeScale = 0;
    RelicBootyContainer* card = Cards(*OpenAndDeal()).at(0);
    PointerEvent event;
    card->OnPointerEnter(event);
    // The pointer arrives while the card is still popping open, so the hover must take over from
    // that movement and reach 1.1 within 0.12 s.
    Frames(6);
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 1.1f);
    card->OnPointerExit(event);
    Frames(6);
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 1);
}

// At x4 or paused alike, the panel is gone half a second of real time after the press.
TEST_F(RelicBootyPanelTest, PressingACardGrantsItsRelicAndSlidesThePanelAwayOnRealTime) {
    for (Speed chosen : {Speed::FourTimes, Speed::Pause}) {
        speed->thisGameSpeedState = chosen;
        speed->GetCurrentTimeScale();
        const float chosenScale = Time::timeScale;
        RelicBootyPanel* panel = OpenAndDeal();
        RelicBootyContainer* card = Cards(*panel).at(0);
        const std::string picked = card->relicName;
        // CounterOf gives a pointer into the registry. The value is copied here because the press
        // changes it.
        const int32_t before = *relics->CounterOf(picked);
        const float startY = panel->transform().position().y;

        PointerEvent event;
        card->OnPointerDown(event);
        EXPECT_EQ(*relics->CounterOf(picked), before + 1);
        EXPECT_FLOAT_EQ(Time::timeScale, chosenScale) << "the chosen speed is back";
        // The panel is destroyed during the frames below, so the raw pointer must not be used
        // after them; the Ref turns false instead.
        Ref<RelicBootyPanel> alive = panel;
        // After 0.4 s the panel must still be on its way, between its start and kAwayY. Six more
        // frames make 0.52 s, past the half second.
        Frames(20);
        ASSERT_TRUE(alive);
        const float y = alive->transform().position().y;
        EXPECT_LT(y, startY);
        EXPECT_GT(y, RelicBootyPanel::kAwayY);
        Frames(6);
        EXPECT_FALSE(alive) << "gone after half a second, speed state " << int(chosen);
    }
}

// A second card pressed while the panel slides away grants nothing more.
TEST_F(RelicBootyPanelTest, OnePanelGrantsOneRelic) {
    SetOfferedCount(0);  // two cards
    RelicBootyPanel* panel = OpenAndDeal();
    const auto cards = Cards(*panel);
    ASSERT_EQ(cards.size(), 2u);
    int32_t before = 0;
    for (RelicBootyContainer* card : cards) before += *relics->CounterOf(card->relicName);
    PointerEvent event;
    cards[0]->OnPointerDown(event);
    // 0.1 s into the slide the panel and its second card still exist, so the late press reaches a
    // live object.
    Frames(5);
    cards[1]->OnPointerDown(event);
    int32_t after = 0;
    for (RelicBootyContainer* card : cards) after += *relics->CounterOf(card->relicName);
    // When both cards show the same relic, its counter is read twice in each sum. One grant then
    // lifts the sum from 0 + 0 to 1 + 1, so a difference of 2 still means one relic.
    EXPECT_EQ(after, before + (cards[0]->relicName == cards[1]->relicName ? 2 : 1));
}

}  // namespace
}  // namespace df::test
