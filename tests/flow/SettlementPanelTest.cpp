// The round report from made-up settlement records: its title in the chosen language, one row per
// completed wave with its counts and monster icons, and where closing it leads.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/GameOverPanel.h"
#include "scene/HudObjects.h"
#include "scene/Listeners.h"
#include "tests/flow/HudFixture.h"
#include "waves/Base.h"
#include "waves/MonsterLevel.h"
#include "waves/MonsterManager.h"
#include "waves/SettlementPanel.h"
#include "waves/WaveDataSettlementContainer.h"

namespace df {
namespace {

using GameState = GameManager::GameState;

// Counts wakes, so the report's look at a monster template can be seen not to bring one to life.
struct WakeCounter : Component {
    // One count for all instances, and it outlives a test, so SetUp puts it back to 0.
    static inline int wakes = 0;
    void Awake() override { ++wakes; }
};

class SettlementPanelTest : public test::HudTest {
protected:
    // The monster templates, the game state and the wave director are in place before the HUD is
    // built, and one frame runs before the panels are looked up. A failed ASSERT in SetUp keeps
    // the test body from running with a null panel.
    void SetUp() override {
        HudTest::SetUp();
        WakeCounter::wakes = 0;
        spriteA = Resources::LoadSprite("Sprite/ui/iconGold");
        spriteB = Resources::LoadSprite("Sprite/ui/iconDiamond");
        RegisterMonster("Monsters/testA", spriteA);
        RegisterMonster("Monsters/testB", spriteB);
        game = Make<GameManager>("GameManager");
        // Tests start from a lost round; those about a return home set inSpace before they call
        // Report.
        game->thisGameState = GameState::gameOver;
        director = Make<MonsterManager>("MonsterManager");
        HearWaves(*director);
        {
            // The build scope closes with this block, before the first frame runs.
            Scene::BuildScope build(*scene);
            BuildHudObjects(canvas());
        }
        Frames(1);
        director->SetEnabled(false);  // only its records are wanted
        ASSERT_TRUE(SettlementPanel::instance && GameOverPanel::instance);
        panel = SettlementPanel::instance;
    }
    void TearDown() override {
        // Registered templates belong to Resources and not to the scene, so they would otherwise
        // still be there for the next test.
        Resources::ClearTemplates();
        HudTest::TearDown();
    }

    // The sprite sits on the child "Body" and not on the root, so the report has to look below the
    // root to find a monster's icon. The builder keeps the sprite pointer by value and uses it
    // whenever the template is made.
    void RegisterMonster(const std::string& path, const Sprite* sprite) {
        Resources::RegisterTemplate(path, [sprite] {
            GameObject* root = GameObject::Create("Monster");
            root->AddComponent<WakeCounter>();
            GameObject* body = GameObject::Create("Body", &root->transform());
            body->AddComponent<SpriteRenderer>()->sprite = sprite;
            return root;
        });
    }
    // Makes a wave from pairs of template path and monster count, kept in the order given. The
    // paths must have been registered by RegisterMonster first.
    static std::shared_ptr<const MonsterLevel> Level(std::vector<std::pair<const char*, int>> groups) {
        auto level = std::make_shared<MonsterLevel>();
        for (auto [path, count] : groups)
            level->monsterGroups.push_back({Resources::LoadTemplate(path), count, "circle"});
        return level;
    }
    // Without a level the record holds a null pointer, which is how a wave without monster data
    // reaches the report.
    WaveDataSettlement Record(int gold, int mined, int diamonds, std::shared_ptr<const MonsterLevel> level = {}) {
        WaveDataSettlement record;
        record.goldFromMonster = gold;
        record.goldFromMine = mined;
        record.diamondFromMine = diamonds;
        record.monsterLevel = std::move(level);
        return record;
    }
    // Replaces the director's records and opens the report. The last record stands for the wave in
    // which the round ended and gets no row, so a test passes one record more than the rows it
    // wants. The three seconds let the panel and a few rows finish popping in.
    void Report(std::vector<WaveDataSettlement> records) {
        director->waveDataSettlementList = std::move(records);
        panel->ShowSettlement();
        Seconds(3);
    }
    // Collects the row's visible icons in child order, which the tests take as left to right. Only
    // direct children are looked at, and the template is left out even if it were active.
    std::vector<Image*> ShownIcons(const WaveDataSettlementContainer& row) {
        std::vector<Image*> icons;
        for (Transform* child : row.transform().children())
            if (auto* image = child->gameObject().GetComponent<Image>();
                image && child->gameObject().activeSelf() && image != row.monsterIconTemplate)
                icons.push_back(image);
        return icons;
    }
    // Positions are relative to the anchors, so the tests compare differences between objects of
    // the same parent.
    static float X(const Component& c) { return RectTransform::Of(c.gameObject()).anchoredPosition().x; }
    static float Y(const Component& c) { return RectTransform::Of(c.gameObject()).anchoredPosition().y; }
    // The panels show and hide by scale: 0 is hidden and 1 is full size, so the x scale alone
    // tells which it is.
    float ScaleOf(const Component& c) const { return c.transform().localScale().x; }

    const Sprite* spriteA = nullptr;
    const Sprite* spriteB = nullptr;
    GameManager* game = nullptr;
    MonsterManager* director = nullptr;
    SettlementPanel* panel = nullptr;
};

TEST_F(SettlementPanelTest, HiddenUntilARoundEnds) {
    EXPECT_EQ(ScaleOf(*panel), 0);
    EXPECT_TRUE(panel->containers.empty());
    // An active template would show up as an extra row that belongs to no wave.
    EXPECT_FALSE(panel->waveDataSettlementContainerTemplate->gameObject().activeSelf());
}

// After a return the report stands aside, smaller, leaving the middle of the screen (the ship the
// camera follows home) to clicks; after a loss it takes the middle.
TEST_F(SettlementPanelTest, AfterAReturnTheReportStandsAsideAndAfterALossInTheMiddle) {
    struct Case {
        GameState state;
        bool aside;
    };
    // The return goes first because closing a lost round brings up the GameOverPanel, which must
    // not be on screen while the other case is checked.
    for (const Case c : {Case{GameState::inSpace, true}, {GameState::gameOver, false}}) {
        SCOPED_TRACE(GameManager::GameStateName(c.state));
        game->thisGameState = c.state;
        Report({Record(1, 0, 0), Record(0, 0, 0)});
        EXPECT_FLOAT_EQ(ScaleOf(*panel), c.aside ? panel->asideScale : 1);
        EXPECT_EQ(RectTransform::Of(panel->gameObject()).anchoredPosition(), c.aside ? panel->asidePosition : Vec2{});
        EXPECT_EQ(EventSystem::IsPointerOverUI({960, 540}), !c.aside) << "the middle of the screen";
        panel->CloseButton();
    }
    // The scale check in the loop compares with asideScale itself and would also pass at 1; this
    // makes sure that standing aside really means smaller.
    EXPECT_LT(panel->asideScale, 1);
}

TEST_F(SettlementPanelTest, ADeathInTheThirdWaveShowsWaveThreeAndTwoNumberedRows) {
    // Three records mean two completed waves and a third that was lost: the title counts all
    // three, the rows only the first two.
    Report({Record(120, 30, 4, Level({{"Monsters/testA", 2}})), Record(200, 45, 7, Level({{"Monsters/testB", 1}})),
            Record(10, 0, 0, Level({{"Monsters/testA", 9}}))});
    EXPECT_EQ(ScaleOf(*panel), 1);
    EXPECT_EQ(panel->titleText->text, "The base fell at wave 3.") << "a lost base is not cheered";
    ASSERT_EQ(panel->containers.size(), 2u) << "the running wave gets no row";
    const auto* first = panel->containers[0];
    const auto* second = panel->containers[1];
    EXPECT_EQ(first->waveIndexText->text, "1");
    EXPECT_EQ(first->goldFromMonsterCountText->text, "120");
    EXPECT_EQ(first->goldFromMindCountText->text, "30");
    EXPECT_EQ(first->diamondFromMineCountText->text, "4");
    EXPECT_EQ(second->waveIndexText->text, "2");
    EXPECT_EQ(second->goldFromMonsterCountText->text, "200");
    // The y axis points up, so the earlier row has the larger y and the difference is positive.
    EXPECT_FLOAT_EQ(Y(*first) - Y(*second), 90) << "rows sit 90 units apart";
    EXPECT_EQ(ScaleOf(*second), 1) << "popped in";
    EXPECT_FALSE(panel->waveDataSettlementContainerTemplate->gameObject().activeSelf());
    // The totals add up the rows shown, not the wave the base fell in.
    ASSERT_TRUE(panel->totalsRow->gameObject().activeSelf());
    EXPECT_EQ(panel->totalsRow->waveIndexText->text, "Total");
    // 120 + 200 = 320, 30 + 45 = 75 and 4 + 7 = 11. With the third record counted, the gold from
    // monsters would read 330.
    EXPECT_EQ(panel->totalsRow->goldFromMonsterCountText->text, "320");
    EXPECT_EQ(panel->totalsRow->goldFromMindCountText->text, "75");
    EXPECT_EQ(panel->totalsRow->diamondFromMineCountText->text, "11");
}

TEST_F(SettlementPanelTest, TheTitleCheersOnlyWhenTheBaseStood) {
    struct Case {
        GameState state;
        const char* title;
    };
    for (auto [state, title] : {Case{GameState::inSpace, "Made it to wave 2!"},
                                Case{GameState::gameOver, "The base fell at wave 2."}}) {
        // The records are the same in both cases, so only the game state can decide the wording.
        game->thisGameState = state;
        Report({Record(1, 0, 0), Record(2, 0, 0)});
        EXPECT_EQ(panel->titleText->text, title);
        panel->CloseButton();
    }
}

// A long run: every wave gets its row, the view follows the newest to the end, and the wheel, a
// drag and the scrollbar move it back without passing either end.
TEST_F(SettlementPanelTest, ATwentyThreeWaveRunScrollsThroughEveryRow) {
    game->thisGameState = GameState::inSpace;
    // 24 records give 23 rows, since the last one is the wave that was still running.
    Report(std::vector<WaveDataSettlement>(24, Record(3, 2, 1)));
    // So many rows need longer than Report's three seconds to come in.
    Seconds(5);
    ASSERT_EQ(panel->containers.size(), 23u);
    ScrollRect& view = *panel->rowsView;
    Frames(1);
    // Needed for the checks below: if everything fitted into the view, both ends would be 0 and
    // the limits would hold without being tested.
    EXPECT_GT(view.maxOffset(), 0);
    EXPECT_TRUE(view.atEnd()) << "the last row is in view";
    EXPECT_FLOAT_EQ(view.scrollbar()->value(), 1);
    // 23 rows of 3 gold make 69; the running wave would have made it 72.
    EXPECT_EQ(panel->totalsRow->goldFromMonsterCountText->text, "69");

    // Offset 0 shows the first row and grows downwards. Values outside 0 to maxOffset are brought
    // back to the nearer end.
    view.SetScrollOffset(-50);
    EXPECT_EQ(view.scrollOffset(), 0) << "not above the first row";
    view.SetScrollOffset(1e6f);
    EXPECT_EQ(view.scrollOffset(), view.maxOffset()) << "not below the last";
    // The bar runs from 0 at the first row to 1 at the last, and setting its value moves the view
    // at once, without a frame in between.
    view.scrollbar()->SetValue(0);
    EXPECT_EQ(view.scrollOffset(), 0) << "the bar moves the view";
    view.ScrollToEnd();
    const float end = view.scrollOffset();
    // The pointer is put over the view before the wheel turns, and the frame afterwards lets the
    // input be handled. Starting from the end leaves room for a full notch upwards.
    Input::FeedPointer(RectTransform::Of(view.gameObject()).screenCenter());
    Input::FeedScroll({0, 1});
    Frames(1);
    EXPECT_FLOAT_EQ(view.scrollOffset(), end - view.scrollSensitivity) << "a notch of the wheel up";
    // The first row's top is at the view's top, the 23rd row's bottom below the view's bottom.
    const RectTransform& viewport = RectTransform::Of(view.gameObject());
    // maxOffset plus the height of the viewport is the height of the whole content, and 22 row
    // steps lead from the first row to the 23rd.
    EXPECT_GT(view.maxOffset() + viewport.size().y, 22 * SettlementPanel::kRowStep);
}

TEST_F(SettlementPanelTest, ADeathInTheFirstWaveShowsWaveOneAndNoRows) {
    // The only record is the lost wave itself, so its gold and its three monsters appear in no
    // row.
    Report({Record(10, 0, 0, Level({{"Monsters/testA", 3}}))});
    EXPECT_EQ(panel->titleText->text, "The base fell at wave 1.");
    EXPECT_TRUE(panel->containers.empty());
}

TEST_F(SettlementPanelTest, AnEmptyRecordShowsAsARowWithoutMonstersAndZeroCounts) {
    // The first record has no level, so its row must be filled without following the null pointer.
    // The second only makes the first a completed wave; its 5 gold is not shown.
    Report({Record(0, 0, 0), Record(5, 0, 0)});
    ASSERT_EQ(panel->containers.size(), 1u);
    EXPECT_TRUE(ShownIcons(*panel->containers[0]).empty());
    EXPECT_EQ(panel->containers[0]->goldFromMonsterCountText->text, "0");
}

TEST_F(SettlementPanelTest, TheTitleIsInTheChosenLanguage) {
    struct Case {
        const char* language;
        const char* title;
    };
    for (auto [language, title] : {Case{"chinese", "到底第3波 ! ! "}, Case{"english", "Made it to wave 3!"},
                                   Case{"chineseTraditional", "撐到第3波！！"}}) {
        LanguageManager::currentLanguage = language;
        // TitleOf takes just the wave number and gives the cheering title, even though the game
        // state here is still gameOver from SetUp.
        EXPECT_EQ(SettlementPanel::TitleOf(3), title) << language;
    }
}

// A wave of sixty monsters keeps its icons inside the monsters column instead of running over the
// gold columns: they close up, first and last where a short row would put them.
TEST_F(SettlementPanelTest, ABigWavesIconsCloseUpInsideTheirColumn) {
    // At the usual 20 units apart, the last of 60 icons would stand at 59 * 20 = 1180.
    Report({Record(1, 1, 1, Level({{"Monsters/testA", 60}})), Record(0, 0, 0)});
    ASSERT_EQ(panel->containers.size(), 1u);
    const auto& row = *panel->containers[0];
    const auto icons = ShownIcons(row);
    ASSERT_EQ(icons.size(), 60u);
    // Measured from the template, whose place the first icon takes, so 0 means that closing up has
    // not moved the start of the row.
    const float first = X(*icons.front()) - X(*row.monsterIconTemplate);
    const float last = X(*icons.back()) - X(*row.monsterIconTemplate);
    EXPECT_FLOAT_EQ(first, 0);
    // The last icon needs a full step of room before the column's right edge; the 0.01 allows for
    // rounding in the summed positions.
    EXPECT_LE(last + WaveDataSettlementContainer::kIconStep, row.monsterIconsWidth + 0.01f);
    EXPECT_GT(last, row.monsterIconsWidth / 2) << "spread over the column";
}

// After a lost base the loss line is on screen with what was kept and lost.
TEST_F(SettlementPanelTest, ALostBaseShowsWhatTheLossCost) {
    auto* base = Make<Base>("Base");
    HearBase(*base);
    // Of the 21 in this record 10 are kept, so 21 - 10 = 11 are shown as lost. The 50 does not
    // appear in the line.
    base->lastDeath = Base::DeathRecord{50, 21, 10, 10};
    Report({Record(1, 0, 0), Record(2, 0, 0)});
    EXPECT_TRUE(panel->lossText->gameObject().activeInHierarchy());
    EXPECT_EQ(panel->lossText->text, "Diamonds kept: 10    lost: 11");
    panel->CloseButton();
    // The death record is still set on the base, so the line has to go because of the game state
    // and not for want of a record.
    game->thisGameState = GameState::inSpace;
    Report({Record(1, 0, 0), Record(2, 0, 0)});
    EXPECT_FALSE(panel->lossText->gameObject().activeInHierarchy()) << "a return loses nothing";
}

TEST_F(SettlementPanelTest, GroupsOfThreeAndTwoShowFiveIconsTwentyApartInOrder) {
    Report({Record(1, 1, 1, Level({{"Monsters/testA", 3}, {"Monsters/testB", 2}})), Record(0, 0, 0)});
    ASSERT_EQ(panel->containers.size(), 1u);
    const auto& row = *panel->containers[0];
    // The list holds one sprite for each monster, not one for each group, and keeps the order of
    // the groups.
    EXPECT_EQ(row.monsterSpriteList,
              (std::vector<const Sprite*>{spriteA, spriteA, spriteA, spriteB, spriteB}));
    const auto icons = ShownIcons(row);
    ASSERT_EQ(icons.size(), 5u);
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i]->sprite, row.monsterSpriteList[i]);
        // The spacing runs on across the groups: the first testB icon is at 60 and the last at 80.
        EXPECT_FLOAT_EQ(X(*icons[i]) - X(*row.monsterIconTemplate), 20 * float(i)) << "icons sit 20 units apart";
    }
    EXPECT_FALSE(row.monsterIconTemplate->gameObject().activeSelf());
    EXPECT_EQ(WakeCounter::wakes, 0) << "looking at a monster template brings none to life";
}

TEST_F(SettlementPanelTest, ClosingOutsideGameOverHidesTheReportAndShowsNoGameOverPanel) {
    game->thisGameState = GameState::inSpace;  // sent home between waves
    Report({Record(1, 0, 0), Record(2, 0, 0), Record(0, 0, 0)});
    ASSERT_EQ(panel->containers.size(), 2u);
    // A Ref turns null once its object is destroyed, so the row can still be asked about after
    // closing, where a plain pointer would dangle.
    const Ref<GameObject> row = &panel->containers[0]->gameObject();
    panel->CloseButton();
    // Half a second lets the panel shrink away and the destroyed rows go before they are checked.
    Seconds(0.5f);
    EXPECT_EQ(ScaleOf(*panel), 0);
    EXPECT_TRUE(panel->containers.empty());
    EXPECT_EQ(row.get(), nullptr) << "rows are made anew each time";
    EXPECT_EQ(ScaleOf(*GameOverPanel::instance), 0);
}

TEST_F(SettlementPanelTest, ClosingAfterALostRoundShowsTheGameOverPanel) {
    // The state is gameOver from SetUp, the one difference that makes the same button lead on to
    // the GameOverPanel.
    Report({Record(1, 0, 0), Record(0, 0, 0)});
    panel->CloseButton();
    Seconds(0.5f);
    EXPECT_EQ(ScaleOf(*panel), 0);
    EXPECT_EQ(ScaleOf(*GameOverPanel::instance), 1);
}

}  // namespace
}  // namespace df
