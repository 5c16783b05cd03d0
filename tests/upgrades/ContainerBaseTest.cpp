// One upgrade node: when it can be bought, how it shows that, what its labels say, and what a
// purchase raises and refreshes.
#include <gtest/gtest.h>

#include <cmath>

#include "progression/DataManager.h"
#include "tests/upgrades/UpgradeTreeFixture.h"

namespace df {
namespace {

using test::UpgradeTreeTest;

// Tests upgrade nodes inside a small tree, from the text of a single number to a finished
// purchase. Nodes are made with Node() under a BuildScope and get their widgets in the next frame;
// Open() then shows the tree and Label, Tint and ShownPrice read what a player would see. Levels
// live in static members of DataManager and money in the wallet, and tests write both directly, so
// a tree already open has to be refreshed before its nodes show a changed level. A purchase goes
// through OnMouseUp.
TEST(FormatNodeValueTest, SevenSignificantDigitsWithoutTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
    // Rounding counts from the first digit that is not zero, so 0.12345678 keeps 0.1234568 and
    // 1234.5678 becomes 1234.568. The error in 0.1f * 3 lies beyond the seventh digit and
    // disappears, and a million still fits without an exponent.
    for (auto [value, text] : {Case{1, "1"}, {1.3f, "1.3"}, {0.75f, "0.75"}, {0.1f * 3, "0.3"}, {1.6f, "1.6"},
                               {800, "800"}, {0, "0"}, {1234.5678f, "1234.568"}, {0.12345678f, "0.1234568"},
                               {2.0000001f, "2"}, {1000000, "1000000"}})
        EXPECT_EQ(FormatNodeValue(value), text) << value;
}

TEST_F(UpgradeTreeTest, TheStatKeyJoinsTypeAndDetailWithTheDetailCapitalised) {
    Scene::BuildScope build(*scene);
    ContainerBase* gun = Node("gun", "gun");
    // The type stays as it is and the detail gets a capital: "gun" and "speed" make "gunSpeed".
    EXPECT_EQ(Node("gun", "speed", gun)->updateValueName(), "gunSpeed");
    EXPECT_EQ(Node("mining", "ignoreMonster", gun)->updateValueName(), "miningIgnoreMonster");
    ContainerBase* laser = Node("weapon", "laser", gun);
    EXPECT_EQ(laser->updateValueName(), "weaponLaser");
    EXPECT_EQ(laser->weaponRootUpdateValueName(), "weaponLaser");
    // This key puts "weapon" before the detail whatever the node's type is. For the laser node
    // above, whose type is already weapon, it equals the ordinary key.
    EXPECT_EQ(Node("teslaTower", "teslaTower")->weaponRootUpdateValueName(), "weaponTeslaTower");
}

TEST_F(UpgradeTreeTest, ANodeReadsTheStatOfItsKeyEvenAfterTheKeyChanges) {
    Scene::BuildScope build(*scene);
    ContainerBase* node = Node("gun", "speed", Node("gun", "gun"));
    // The levels are set after the node is made, so the node has to ask DataManager at each call;
    // a level copied at creation would miss them.
    DataManager::gunSpeedLevel = 2;
    DataManager::gunDamageLevel = 5;
    EXPECT_EQ(node->levelCurrent(), 2);
    // Changing the detail alone moves both level and price to another stat, so nothing derived
    // from the key may be kept in the node.
    node->updateDetail = "damage";
    EXPECT_EQ(node->levelCurrent(), 5);
    EXPECT_EQ(node->currentPrice(), DataManager::gunDamagePrice());
}

TEST_F(UpgradeTreeTest, NestedNodesAreFlattenedAndRegisterWithTheirParentInCreationOrder) {
    ContainerBase *gun, *speed, *damage, *split;
    {
        Scene::BuildScope build(*scene);
        gun = Node("gun", "gun");
        speed = Node("gun", "speed", gun, 15, -0.25f);
        damage = Node("gun", "damage", gun, 15, -0.55f);
        split = Node("gun", "split", speed, 15, -0.25f);
        // Moving the gun after its children are made shows that heights are not fixed at creation.
        // With the gun at 1, speed lies at 1 - 0.25 = 0.75, which is 7.5 steps and is cut to 7;
        // damage lies at 0.45 and gives 4; split, 0.25 below speed, lies at 0.5 and gives 5.
        gun->transform().SetLocalPosition({0, 1, 0});
    }
    // In the scene all three hang directly under the tree, even split, which was made under speed.
    for (ContainerBase* node : {speed, damage, split}) EXPECT_EQ(node->transform().parent(), &tree->transform());
    // Heights are taken in the tree after the move, a tenth of a unit to the step.
    EXPECT_EQ(speed->posY, 7);
    EXPECT_EQ(damage->posY, 4);
    EXPECT_EQ(split->posY, 5);
    // The upgrade hierarchy survives in these lists after the transforms are flattened, in the
    // order in which the nodes were made.
    EXPECT_EQ(gun->childrenContainerBaseList, (std::vector<ContainerBase*>{speed, damage}));
    EXPECT_EQ(speed->childrenContainerBaseList, (std::vector<ContainerBase*>{split}));
    speed->AddChildrenContainerBase(split);
    EXPECT_EQ(speed->childrenContainerBaseList.size(), 1u) << "a node registers once";
}

TEST_F(UpgradeTreeTest, NodesSpawnTheirWidgetsAndRootsHideThem) {
    const Branches roots = FourRoots();
    ContainerBase* speed = nullptr;
    ContainerBase* unlock = nullptr;
    {
        Scene::BuildScope build(*scene);
        // The fourth argument is the highest level, which is why five level points are expected
        // below; the unlock node has a single level.
        speed = Node("gun", "speed", roots.gun, 5);
        unlock = Node("weapon", "missile", roots.gun, 1);
    }
    // The price label and level points exist only after this frame.
    Frames(1);
    ASSERT_TRUE(speed->priceLabel && speed->upgradeProcess);
    EXPECT_EQ(speed->priceLabel->transform().localPosition(), ContainerBase::kPriceLabelPosition);
    EXPECT_EQ(speed->upgradeProcess->transform().localPosition(), ContainerBase::kUpgradeProcessPosition);
    EXPECT_EQ(speed->upgradeProcess->levelPoints.size(), 5u);
    EXPECT_FALSE(speed->upgradeProcess->hide);
    EXPECT_TRUE(unlock->upgradeProcess->hide) << "a single level shows no points";
    ASSERT_TRUE(roots.gun->priceLabel && roots.gun->upgradeProcess);
    // A root has a price label like any other node; it is scaled to nothing instead of being left
    // out.
    EXPECT_EQ(roots.gun->priceLabel->transform().localScale().x, 0);
    EXPECT_TRUE(roots.gun->upgradeProcess->hide);
    EXPECT_FLOAT_EQ(roots.gun->upgradeProcess->levelPoints.front()->transform().localPosition().x,
                    -UpgradeProcess::kHalfSpan * 0.6f);
    EXPECT_EQ(speed->nodeSprite->sortingOrder, ContainerBase::kSpriteOrder);
    EXPECT_EQ(speed->textLabel->sortingOrder, ContainerBase::kLabelOrder);
}

// A branch of the gun: speed under the root, split under speed, one level each bought by the test.
class NodeStateTest : public UpgradeTreeTest {
protected:
    void SetUp() override {
        UpgradeTreeTest::SetUp();
        roots = FourRoots();
        Scene::BuildScope build(*scene);
        // Speed has ten levels and split three, so setting split to level 3 in a later test sells
        // it out. Split hangs under speed and needs a level there before it opens.
        speed = Node("gun", "speed", roots.gun, 10, -0.2f);
        split = Node("gun", "split", speed, 3, -0.2f);
    }
    Branches roots{};
    ContainerBase* speed = nullptr;
    ContainerBase* split = nullptr;
};

TEST_F(NodeStateTest, AChildOfARootIsOpenAGrandchildWaitsForItsParent) {
    Frames(1);
    Open();
    EXPECT_TRUE(speed->unlocked);
    EXPECT_FALSE(split->unlocked);
    EXPECT_EQ(Label(*split), English("locked"));
    EXPECT_EQ(Tint(*split), kLocked);
    EXPECT_EQ(ShownPrice(*split), "");
    EXPECT_TRUE(split->upgradeProcess->hide);
    EXPECT_EQ(split->nodeSprite->sprite, Resources::LoadSprite(ContainerBase::kLockedSprite));

    // One level of the parent is enough to open the child. Writing the level directly tells
    // nobody, so the tree is refreshed by hand in the next line.
    DataManager::gunSpeedLevel = 1;
    tree->ShowAllShowingContainerBase();
    Settle();
    EXPECT_TRUE(split->unlocked);
    EXPECT_EQ(ShownPrice(*split), std::to_string(DataManager::gunSplitPrice()));
    EXPECT_FALSE(split->upgradeProcess->hide);
    EXPECT_EQ(split->nodeSprite->sprite, Resources::LoadSprite(ContainerBase::kUnlockedSprite));
}

TEST_F(NodeStateTest, ALockedNodeKeepsBothEnoughFlagsAndCannotBeChosen) {
    Frames(1);
    wallet->coinCount = 0;
    Open();
    // True flags on a locked node do not mean that the player can pay: they are simply not worked
    // out until it opens. Code that reads them has to look at unlocked as well.
    EXPECT_TRUE(split->moneyEnough);
    EXPECT_TRUE(split->diamondEnough);
    EXPECT_FALSE(speed->diamondEnough) << "the open node is checked against the money";

    // With money to spare, only the lock can be what stops the purchase.
    wallet->motherShipDiamondCount = 1000;
    audio->played.clear();
    split->OnMouseDown();
    // A locked node still tilts under the press; what it refuses is the purchase and its sound.
    EXPECT_FLOAT_EQ(split->transform().localEulerAngles().z, ContainerBase::kPressTiltDegrees);
    split->OnMouseUp();
    EXPECT_EQ(DataManager::gunSplitLevel, 0);
    EXPECT_EQ(wallet->motherShipDiamondCount, 1000);
    EXPECT_TRUE(Clips().empty());
}

TEST_F(NodeStateTest, ColoursFollowTheMoneyOfTheCurrentMode) {
    Frames(1);
    const int32_t price = DataManager::gunSpeedPrice();
    // The diamonds match the price exactly and the coins fall one short, so the colour shows which
    // of the two is being compared, and that an equal amount is enough.
    wallet->motherShipDiamondCount = price;
    wallet->coinCount = price - 1;
    Open();  // the controller starts with diamond prices
    EXPECT_EQ(Tint(*speed), kAffordable);
    tree->BecomeTemporaryUpgrade();
    // Switching to gold prices is followed by a refresh, after which the same node is judged by
    // the coins.
    tree->ShowAllShowingContainerBase();
    Settle();
    EXPECT_EQ(Tint(*speed), kDefault);
    // This coin closes the gap to the price. No refresh is called here, so the new colour has to
    // come through the wallet.
    wallet->AddMoney(1);  // the wallet refreshes the open tree
    Settle();
    EXPECT_EQ(Tint(*speed), kAffordable);
}

TEST_F(NodeStateTest, ASoldOutNodeOnlyShakesWhenReleased) {
    Frames(1);
    DataManager::gunSplitLevel = 3;
    // Opens split, so that it counts as sold out and not as locked.
    DataManager::gunSpeedLevel = 1;
    wallet->motherShipDiamondCount = 10000;
    Open();
    EXPECT_TRUE(split->soldOut);
    EXPECT_EQ(Tint(*split), kSoldOut);
    EXPECT_EQ(ShownPrice(*split), "");
    EXPECT_EQ(split->nodeSprite->sprite, Resources::LoadSprite(ContainerBase::kSoldOutSprite));
    audio->played.clear();
    // Released without a press before it: the shake has to come from the release itself. Level,
    // diamonds and sounds stay as they were.
    split->OnMouseUp();
    EXPECT_EQ(DataManager::gunSplitLevel, 3);
    EXPECT_EQ(wallet->motherShipDiamondCount, 10000);
    EXPECT_TRUE(Clips().empty());
    EXPECT_TRUE(Tween::IsTweening(split->gameObject())) << "the release shake";
}

TEST_F(NodeStateTest, TheLabelJoinsTheValuesWithASpacedArrowForGoldAndABareOneForDiamonds) {
    Frames(1);
    DataManager::gunSpeedLevel = 2;
    Open();
    // Each level adds 0.3 to a base of 1: level 2 gives 1 + 2 × 0.3 = 1.6 and the next level 1.9.
    EXPECT_EQ(Label(*speed), English("speed") + "\n×1.6--->×1.9");
    EXPECT_TRUE(speed->priceLabel->diamondIcon->gameObject().activeSelf());
    EXPECT_FALSE(speed->priceLabel->goldIcon->gameObject().activeSelf());
    EXPECT_EQ(ShownPrice(*speed), std::to_string(DataManager::gunSpeedPrice()));

    tree->BecomeTemporaryUpgrade();
    tree->ShowAllShowingContainerBase();
    Settle();
    EXPECT_EQ(Label(*speed), English("speed") + "\n×1.6 ---> ×1.9");
    EXPECT_TRUE(speed->priceLabel->goldIcon->gameObject().activeSelf());
    EXPECT_FALSE(speed->priceLabel->diamondIcon->gameObject().activeSelf());
}

TEST_F(NodeStateTest, TheLabelFollowsTheLanguage) {
    Frames(1);
    // Set before the tree opens, as the labels are put together when the nodes are shown.
    LanguageManager::currentLanguage = "chineseTraditional";
    Open();
    EXPECT_EQ(Label(*speed), LanguageManager::GetText("speed", "chineseTraditional") + "\n×1--->×1.3");
    EXPECT_EQ(Label(*split), LanguageManager::GetText("locked", "chineseTraditional"));
}

// Each side of the arrow carries the stat's unit, in its short form.
TEST_F(UpgradeTreeTest, ANodesLabelShowsItsValuesWithTheirUnit) {
    struct Case {
        const char* type;
        const char* detail;
        std::string_view unit;  // empty: a plain number
    };
    const Case cases[] = {{"base", "diamondKeepPercent", " %"}, {"base", "intervalBetweenWaves", " s"},
                          {"base", "lifeRestore", "/s"},         {"gun", "speed", "×"},
                          {"gun", "damage", ""}};
    const Branches roots = FourRoots();
    std::vector<ContainerBase*> nodes;
    {
        Scene::BuildScope build(*scene);
        // Nodes are added in the order of the cases, so nodes[i] always belongs to cases[i] below.
        // The comparison goes through std::string because two char pointers would be compared by
        // address.
        for (const Case& c : cases) nodes.push_back(Node(c.type, c.detail, c.type == std::string("gun") ? roots.gun : roots.base));
    }
    Frames(1);
    for (ContainerBase* root : {roots.gun, roots.base}) {
        // The cases are spread over two roots, so each root is made current and opened in turn,
        // and nodes of the other one are skipped.
        tree->currentRootContainerBase = root;
        Open();
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            if (nodes[i]->rootContainerBase != root) continue;
            const std::string label = Label(*nodes[i]);
            // The first line holds the name and the values follow the line break.
            const std::string values = label.substr(label.find('\n') + 1);
            SCOPED_TRACE(label);
            const size_t arrow = values.find("--->");
            ASSERT_NE(arrow, std::string::npos);
            // The arrow is four characters long, hence the + 4. Diamond prices use the arrow
            // without spaces, so each side is just the value with its unit.
            for (const std::string& side : {values.substr(0, arrow), values.substr(arrow + 4)}) {
                if (c.unit.empty()) {
                    // Digits and a point only: a unit, a sign or a stray space would fail.
                    EXPECT_EQ(side.find_first_not_of("0123456789."), std::string::npos) << side;
                } else {
                    // The unit may stand on either side of the number: "×" comes before it, " %"
                    // and " s" after it with their space included.
                    EXPECT_TRUE(side.starts_with(c.unit) || side.ends_with(c.unit)) << side;
                }
            }
        }
    }
}

TEST_F(UpgradeTreeTest, AWeaponNodeShowsItsNameAndOncePaidForItsUnlockedLine) {
    const Branches roots = FourRoots();
    ContainerBase* unlock = nullptr;
    {
        Scene::BuildScope build(*scene);
        unlock = Node("weapon", "missile", roots.gun, 1);
    }
    Frames(1);
    // One diamond short of the price of 50, so the first release below has to leave the missile
    // locked.
    wallet->motherShipDiamondCount = 49;
    Open();
    EXPECT_EQ(unlock->currentPrice(), 50);
    EXPECT_EQ(ShownPrice(*unlock), "50");
    EXPECT_EQ(Label(*unlock), English("missile"));
    EXPECT_EQ(tree->availableRootContainerBaseList.size(), 2u) << "only base and gun are offered";

    unlock->OnMouseUp();
    EXPECT_FALSE(DataManager::weaponMissileUnlocked) << "49 diamonds do not pay 50";
    wallet->motherShipDiamondCount = 50;
    // The same release now pays, because the money equals the price. Nothing but the wallet
    // changed between the two attempts.
    unlock->OnMouseUp();
    Settle();
    EXPECT_TRUE(DataManager::weaponMissileUnlocked);
    EXPECT_TRUE(unlock->soldOut);
    EXPECT_EQ(Label(*unlock), English("missile") + "\n" + English("unlocked"));
    EXPECT_EQ(Tint(*unlock), kSoldOut);
    // The missile root stands between base and gun although it was unlocked last, so the list does
    // not follow the order of unlocking.
    EXPECT_EQ(tree->availableRootContainerBaseList,
              (std::vector<ContainerBase*>{roots.base, roots.missile, roots.gun}))
        << "the missile branch is offered at once";
}

TEST_F(UpgradeTreeTest, IgnoringMonstersIsSoldOutOnceBoughtWhateverItsLevelMax) {
    const Branches roots = FourRoots();
    ContainerBase* ignore = nullptr;
    {
        Scene::BuildScope build(*scene);
        // Fifteen levels are given on purpose: this stat is a single yes or no, and the node has
        // to be sold out after one purchase in spite of that number.
        ignore = Node("mining", "ignoreMonster", roots.gun, 15);
    }
    Frames(1);
    wallet->motherShipDiamondCount = 1000;
    Open();
    EXPECT_FALSE(ignore->soldOut);
    ignore->OnMouseUp();
    Settle();
    EXPECT_TRUE(DataManager::miningIgnoreMonsterUnlocked);
    EXPECT_TRUE(ignore->soldOut);
    EXPECT_EQ(wallet->motherShipDiamondCount, 1000 - DataManager::miningIgnoreMonsterPrice());
    // A second release has money enough for another purchase, so only the sold-out state can keep
    // the diamonds where they are.
    ignore->OnMouseUp();
    EXPECT_EQ(wallet->motherShipDiamondCount, 1000 - DataManager::miningIgnoreMonsterPrice()) << "bought once only";
}

}  // namespace
}  // namespace df
