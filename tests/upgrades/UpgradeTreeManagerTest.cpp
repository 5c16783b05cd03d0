// The tree controller: the panel, the root column, the branch unfolding level by level, the two
// modes, choosing and buying, and the keys.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "flow/ConfirmPanel.h"
#include "flow/GameManager.h"
#include "flow/GameOverPanel.h"
#include "flow/StarsRoot.h"
#include "progression/DataManager.h"
#include "progression/SaveSystem.h"
#include "tests/upgrades/UpgradeTreeFixture.h"
#include "waves/SettlementPanel.h"

namespace df {
namespace {

using test::UpgradeTreeTest;

// Each axis is compared on its own within 0.0001, because animated and computed positions seldom
// match bit for bit. The text in what goes into the failure message, so a caller in a loop can
// pass the node's name.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Where the layout puts a shown child node in a row.
Vec3 RowPlace(Vec3 origin, int row) {
    using T = UpgradeTreeTest;
    // Rows are counted from 0 at the origin's own height and go downwards, so row 2 stands two
    // kRow below it. The x does not depend on the row or on the depth of the node in its branch.
    return origin + Vec3{T::kColumn - ContainerBase::kColumnShift, -T::kRow * float(row), 0};
}

// FourRoots registers base, missile, laser and gun in that order, so the gun is the fourth. The
// first frame must pass before the checks, because the tree makes its choice as it starts.
TEST_F(UpgradeTreeTest, TheSceneStartsHiddenWithTheFourthRootChosen) {
    const Branches roots = FourRoots();
    Frames(1);
    EXPECT_EQ(tree->transform().localScale(), Vec3::zero());
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Hide);
    EXPECT_EQ(tree->currentRootContainerBase, roots.gun);
}

TEST_F(UpgradeTreeTest, FewerThanFourRootsIsLoggedAndTheLastRootIsChosen) {
    ContainerBase* gun = nullptr;
    {
        // The inner block closes the build scope before the first frame, so both nodes are in
        // place when the tree starts and counts its roots.
        Scene::BuildScope build(*scene);
        Node("base", "base");
        gun = Node("gun", "gun");
    }
    Frames(1);
    // Contains looks for a part of the message, so its remaining wording may change without
    // breaking the test.
    EXPECT_TRUE(LogBuffer::Contains("needs at least 4"));
    EXPECT_EQ(tree->currentRootContainerBase, gun);
    Open();
    // Opening still works with the short list. Both roots are unlocked from the start, so neither
    // is filtered out and the column holds two.
    EXPECT_EQ(tree->availableRootContainerBaseList.size(), 2u);
}

TEST_F(UpgradeTreeTest, ThePanelOpensAndClosesOnRealTimeWithItsClips) {
    FourRoots();
    Frames(1);
    // With a time scale of zero the game time stands still, so the panel can reach full size only
    // if its animation counts real time.
    Time::timeScale = 0;
    tree->ShowPanel();
    Settle();
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Show);
    EXPECT_EQ(tree->transform().localScale(), Vec3::one()) << "the tree animates while the game is paused";
    tree->HidePanel();
    Settle();
    EXPECT_EQ(tree->transform().localScale(), Vec3::zero());
    // The clips are compared before the button is tried below, so the list holds just one opening
    // and one closing, in the order they were played.
    EXPECT_EQ(Clips(), (std::vector<std::string>{"showUpgrade", "hideUpgrade"}));

    // The button picks its direction from the current state: after the HidePanel above it shows,
    // and the next click hides. No Settle is needed, because the state changes within the call and
    // the animation follows later.
    tree->ShowOrHideButtonClick();
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Show);
    tree->ShowOrHideButtonClick();
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Hide);
}

TEST_F(UpgradeTreeTest, TheRootsStandInAColumnFromItsTopWithTheChosenOneMarked) {
    // The three weapons are unlocked before the tree starts and opens, since a locked weapon's
    // root is left out of the column and the expected list below would be too long.
    DataManager::weaponMissileUnlocked = DataManager::weaponLaserUnlocked = DataManager::weaponLightningUnlocked = true;
    const Branches roots = FourRoots();
    ContainerBase* lightning = nullptr;
    {
        Scene::BuildScope build(*scene);
        lightning = Node("lightning", "lightning");
    }
    // The ends are 7 apart, and five roots need four gaps of 1.45, which is 5.8. The column fits
    // and keeps its full spacing: 2, 0.55, -0.9, -2.35 and -3.8. A lower top or a sixth root at
    // this spacing would need more care, as 7.25 no longer fits.
    tree->rootColumnTop = 2;
    tree->rootColumnBottom = -5;
    Frames(1);
    Open();
    const std::vector<ContainerBase*> column{roots.base, roots.missile, roots.laser, roots.gun, lightning};
    ASSERT_EQ(tree->availableRootContainerBaseList, column);
    for (int b = 0; b < int(column.size()); ++b)
        ExpectNear(column[size_t(b)]->transform().localPosition(), {kSpaceOrigin.x, 2 - 1.45f * float(b), 0},
                   column[size_t(b)]->updateDetail.c_str());
    // The gun is still chosen from the start step, so it has the chosen tint and the full size,
    // while a root beside it is drawn at 85 percent in the other tint.
    EXPECT_EQ(Tint(*roots.gun), kChosen);
    EXPECT_FLOAT_EQ(roots.gun->transform().localScale().x, kSize);
    EXPECT_EQ(Tint(*roots.base), kOther);
    EXPECT_FLOAT_EQ(roots.base->transform().localScale().x, kSize * 0.85f);
}

// With every weapon unlocked the column is long: it closes up to stay between its two ends, so
// the last root is as reachable as the first, whichever root is chosen.
TEST_F(UpgradeTreeTest, ALongColumnClosesUpBetweenItsEndsAndStaysPutWhenARootIsChosen) {
    DataManager::weaponMissileUnlocked = DataManager::weaponLaserUnlocked = true;
    const Branches roots = FourRoots();
    std::vector<ContainerBase*> column{roots.base, roots.missile, roots.laser, roots.gun};
    {
        Scene::BuildScope build(*scene);
        // Five extra roots of the unlocked base type bring the column to nine. They have no
        // parent, which makes them roots, and they are registered after the gun, so they follow
        // it.
        for (const char* name : {"a", "b", "c", "d", "e"}) column.push_back(Node("base", name));
    }
    // Nine roots have eight gaps, and at 1.45 each they would need 11.6, but the ends are only 8
    // apart. The gap therefore shrinks to 8 / 8 = 1.
    tree->rootColumnTop = 4;
    tree->rootColumnBottom = -4;
    Frames(1);
    Open();
    ASSERT_EQ(tree->availableRootContainerBaseList, column);
    // The lambda reads the heights afresh at each call, so the same code gives the state before
    // the choices and after each of them.
    const auto heights = [&] {
        std::vector<float> y;
        for (const ContainerBase* root : column) y.push_back(root->transform().localPosition().y);
        return y;
    };
    const std::vector<float> before = heights();
    EXPECT_NEAR(before.front(), 4, 1e-4f);
    EXPECT_NEAR(before.back(), -4, 1e-4f) << "the last root stands at the column's end, not past it";
    for (size_t i = 1; i < before.size(); ++i) EXPECT_NEAR(before[i - 1] - before[i], 1.0f, 1e-4f);

    // The gun at index 3 is chosen at first, then the last, the first and a middle root take their
    // turn. The root given up therefore differs from the new one in each pass, and both ends of
    // the column are covered.
    for (ContainerBase* chosen : {column.back(), column.front(), column[4]}) {
        ContainerBase* previous = tree->currentRootContainerBase;
        // A tilt is set by hand so that the last check of the loop means something: without it the
        // root might happen to stand nearly straight when it is given up.
        previous->transform().SetLocalEulerAngles({0, 0, 5});  // caught mid-wobble
        chosen->OnMouseUp();
        Settle();
        EXPECT_EQ(tree->currentRootContainerBase, chosen);
        // The heights are compared exactly, without a tolerance, so even a tiny shift from laying
        // out the column again would fail here.
        EXPECT_EQ(heights(), before) << "no root moves when " << chosen->updateDetail << " is chosen";
        EXPECT_EQ(previous->transform().localRotation(), Quat::identity()) << "the root given up stands straight";
    }
}

TEST_F(UpgradeTreeTest, ChoosingARootKeepsTheColumnInPlaceAndFoldsThePreviousBranch) {
    const Branches roots = FourRoots();
    ContainerBase *speed, *life;
    {
        Scene::BuildScope build(*scene);
        // One child under each of two roots is enough to see both sides of a choice: the gun's
        // child is unfolded by the opening, and the base's child waits folded until its root is
        // clicked.
        speed = Node("gun", "speed", roots.gun);
        life = Node("base", "lifeMax", roots.base);
    }
    Frames(1);
    Open();
    EXPECT_TRUE(speed->showing);
    EXPECT_FALSE(life->showing);
    EXPECT_EQ(life->transform().localScale(), Vec3::zero()) << "folded into its root";

    const Vec3 basePlace = roots.base->transform().localPosition();
    const Vec3 gunPlace = roots.gun->transform().localPosition();
    // The opening has played its own clip by now. Clearing the record leaves just what the click
    // on the root adds.
    audio->played.clear();
    roots.base->OnMouseUp();
    Settle();
    EXPECT_EQ(tree->currentRootContainerBase, roots.base);
    EXPECT_EQ(Clips(), std::vector<std::string>{"rootContainer"});
    ExpectNear(roots.base->transform().localPosition(), basePlace, "the chosen root stays under the pointer");
    ExpectNear(roots.gun->transform().localPosition(), gunPlace, "and so does the rest of the column");
    EXPECT_EQ(Tint(*roots.base), kChosen);
    EXPECT_EQ(Tint(*roots.gun), kOther);
    EXPECT_FALSE(speed->showing);
    EXPECT_EQ(speed->transform().localScale(), Vec3::zero());
    EXPECT_TRUE(life->showing);
    // A branch starts at the layout's origin and not at the height of its root, so the first row
    // is the same place whichever root is chosen.
    ExpectNear(life->transform().localPosition(), RowPlace(kSpaceOrigin, 0), "the base's first row");
}

// The gun branch as registered: low (created first), then high, with children whose heights run
// against their creation order, and a chain five levels deep.
class UnfoldTest : public UpgradeTreeTest {
protected:
    // The base fixture is set up first, because the roots and nodes built here go into its scene.
    void SetUp() override {
        UpgradeTreeTest::SetUp();
        roots = FourRoots();
        Scene::BuildScope build(*scene);
        // The last argument is the node's height: -0.25 is above -0.85. The lower node is created
        // first on purpose, so sorting by height and keeping the creation order give different
        // rows.
        low = Node("gun", "damage", roots.gun, 15, -0.85f);
        high = Node("gun", "speed", roots.gun, 15, -0.25f);
        // The children of low repeat the trick one level down: -0.55 is created before -0.25, yet
        // the latter must come first.
        lowLow = Node("gun", "catapult", low, 15, -0.55f);
        lowHigh = Node("gun", "count", low, 15, -0.25f);
        highOnly = Node("gun", "split", high, 15, -0.25f);
        ContainerBase* deeper = highOnly;
        // Each new node becomes the parent of the next, since emplace_back returns the element
        // just added. With highOnly at level 2, chain[0], chain[1] and chain[2] are at levels 3, 4
        // and 5.
        for (int level = 3; level <= 5; ++level) deeper = chain.emplace_back(Node("gun", "penetrate", deeper));
    }
    Branches roots{};
    ContainerBase *low = nullptr, *high = nullptr, *lowLow = nullptr, *lowHigh = nullptr, *highOnly = nullptr;
    std::vector<ContainerBase*> chain;
};

TEST_F(UnfoldTest, RowsRunThroughTheBranchLevelByLevelHighestFirst) {
    DataManager::gunSpeedLevel = DataManager::gunDamageLevel = DataManager::gunSplitLevel = 1;
    DataManager::gunPenetrateLevel = 1;
    Frames(1);
    Open();
    // The first level sorted by height; the second follows the registration order of the parents.
    const std::pair<ContainerBase*, int> rows[] = {{high, 0}, {low, 1}, {lowHigh, 2}, {lowLow, 3}, {highOnly, 4},
                                                   {chain[0], 5}, {chain[1], 6}};
    // Height sorts siblings, but it does not sort families. Low was registered before high, so its
    // two children take rows 2 and 3, and the child of high gets row 4 although high itself stands
    // in row 0.
    for (auto [node, row] : rows) {
        EXPECT_EQ(node->verticalRowIndex, row) << node->updateDetail;
        // Deeper levels do not move to the right: the whole branch shares one column, and depth
        // shows only in the row.
        EXPECT_EQ(node->horizontalRowIndex, 1);
        ExpectNear(node->transform().localPosition(), RowPlace(kSpaceOrigin, row), node->updateDetail.c_str());
    }
    EXPECT_FALSE(chain[2]->showing) << "five levels below the root is never shown";
}

TEST_F(UnfoldTest, EachLevelFollowsTheLastAfterAStepOfRealTime) {
    Frames(1);
    Time::timeScale = 0;
    // ShowPanel is called directly instead of Open, so that the test can count the frames itself
    // and catch the branch half unfolded.
    tree->ShowPanel();
    // The first level is shown within the call, before a single frame has run. The waiting starts
    // with the second level.
    EXPECT_TRUE(high->showing && low->showing);
    EXPECT_FALSE(highOnly->showing);
    // A frame lasts 0.02 s, so two of them make 0.04 s. The third brings the time to 0.06 s and
    // the second level out.
    Frames(2);
    EXPECT_FALSE(highOnly->showing) << "0.04 s is not yet a step";
    Frames(1);
    EXPECT_TRUE(highOnly->showing);
    EXPECT_FALSE(chain[0]->showing);
    // The wait is counted anew for each level, so the third level needs another three frames.
    Frames(3);
    EXPECT_TRUE(chain[0]->showing);

    // Choosing again starts over: the sequence still running is replaced, not run beside it.
    tree->ChooseUpdateContainer(roots.gun);
    // Counted from the restart, the levels come out at frames 3, 6 and 9. A sequence left over
    // from before would have shown chain[1] after three frames, so finding it still folded after
    // five proves that the old one was stopped.
    Frames(5);
    EXPECT_FALSE(chain[1]->showing);
    // Four more frames make nine since the restart, which is three steps: highOnly, chain[0],
    // chain[1].
    Frames(4);
    EXPECT_TRUE(chain[1]->showing);
}

TEST_F(UnfoldTest, TheTemporaryLayoutUsesItsOwnOrigin) {
    Frames(1);
    // The mode is switched before the tree is opened, because the opening lays out the nodes with
    // the origin of the mode it finds.
    tree->BecomeTemporaryUpgrade();
    Open();
    ExpectNear(high->transform().localPosition(), RowPlace(kOrigin, 0), "temporary origin");
    // Missile and laser are locked and leave no gap behind, so the gun moves up from fourth place
    // to second, one spacing of 1.45 below the base at height 0.
    ExpectNear(roots.gun->transform().localPosition(), {kOrigin.x, -1.45f, 0}, "the gun, second in the column");
}

TEST_F(UpgradeTreeTest, SpaceOnlyAndLockedRootsStayOutOfTheColumn) {
    const Branches roots = FourRoots();
    ContainerBase *ship, *sail;
    {
        Scene::BuildScope build(*scene);
        ship = Node("base", "motherShip");
        // Both flags are set while the build scope is still open, so the tree already sees them
        // when it first collects its roots.
        ship->showOnlyInSpace = true;
        sail = Node("base", "setSail", ship, 1);
        sail->showOnlyInSpace = true;
    }
    Frames(1);
    Open();
    // The tree starts in its mothership mode, where a root for space belongs to the column. Two of
    // the four weapon roots are locked, which leaves three in registration order.
    EXPECT_EQ(tree->availableRootContainerBaseList, (std::vector<ContainerBase*>{roots.base, roots.gun, ship}));
    EXPECT_EQ(roots.missile->transform().localScale(), Vec3::zero()) << "a locked weapon's root shrinks to nothing";

    tree->BecomeTemporaryUpgrade();
    // The mode changes while the panel is open, so the layout has to be asked for again. It
    // collects the roots anew and shrinks those that no longer belong, the ship among them.
    tree->ShowAllShowingContainerBase();
    Settle();
    EXPECT_EQ(tree->availableRootContainerBaseList, (std::vector<ContainerBase*>{roots.base, roots.gun}));
    EXPECT_EQ(ship->transform().localScale(), Vec3::zero());
    EXPECT_EQ(sail->transform().localScale(), Vec3::zero());
}

TEST_F(UpgradeTreeTest, BuyingWithEnoughGoldRaisesTheLiveLevelOnly) {
    const Branches roots = FourRoots();
    ContainerBase* speed = nullptr;
    {
        Scene::BuildScope build(*scene);
        speed = Node("gun", "speed", roots.gun);
    }
    Frames(1);
    // In the temporary mode prices are in gold and a purchase raises just the level of the running
    // round.
    tree->BecomeTemporaryUpgrade();
    Open();
    // The price depends on the level, so it is read before the purchase. The same call further
    // down gives the price of the next level, which the node must show by then.
    const int32_t price = DataManager::gunSpeedPrice();
    // Two coins above the price tell a correct payment from an emptied wallet.
    wallet->coinCount = price + 2;
    audio->played.clear();
    speed->OnMouseUp();
    Settle();
    EXPECT_EQ(wallet->coinCount, 2);
    EXPECT_EQ(DataManager::gunSpeedLevel, 1);
    EXPECT_EQ(Clips(), std::vector<std::string>{"upgradeCompleted"});
    // The label moves on with the level: at level 0 it read ×1 to ×1.3, and after one purchase it
    // starts from ×1.3.
    EXPECT_EQ(Label(*speed), English("speed") + "\n×1.3 ---> ×1.6");
    EXPECT_EQ(ShownPrice(*speed), std::to_string(DataManager::gunSpeedPrice()));
    EXPECT_EQ(speed->upgradeProcess->levelPoints[0]->color, speed->upgradeProcess->pointUpgradeTemporaryColor);
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value()) << "gold upgrades are never saved";

    // The two coins left do not reach the next price. The refusal must leave both the wallet and
    // the level as they were, and it is heard at once, so no frames are run.
    audio->played.clear();
    speed->OnMouseUp();
    EXPECT_EQ(Clips(), std::vector<std::string>{"upgradeFail"});
    EXPECT_EQ(wallet->coinCount, 2);
    EXPECT_EQ(DataManager::gunSpeedLevel, 1);
}

TEST_F(UpgradeTreeTest, ADiamondPurchaseIsSavedAtOnce) {
    const Branches roots = FourRoots();
    ContainerBase* speed = nullptr;
    {
        Scene::BuildScope build(*scene);
        speed = Node("gun", "speed", roots.gun);
    }
    Frames(1);
    // Purchases on the mothership are paid from motherShipDiamondCount. The second count holds the
    // diamonds delivered in total, and a purchase is not expected to be paid from it.
    wallet->motherShipDiamondCount = 20;
    wallet->diamondsInventoryCount = 20;
    Open();
    speed->OnMouseUp();
    // The file is read straight after the click, with no frame in between, so the save must happen
    // within the purchase itself.
    const auto saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->gunSpeedLevelPermanent, 1);
    EXPECT_EQ(saved->motherShipDiamondCount, 20 - 1);
    EXPECT_EQ(speed->upgradeProcess->permanentLevel, 1);
    // The same first point would have the temporary colour after a gold purchase. Here it must
    // show that the level is a saved one.
    EXPECT_EQ(speed->upgradeProcess->levelPoints[0]->color, speed->upgradeProcess->pointUpgradePermanentColor);
}

TEST_F(UpgradeTreeTest, ADiamondsResetRefundsEveryDeliveredDiamondAndWipesTheUpgrades) {
    const Branches roots = FourRoots();
    ContainerBase* reset = nullptr;
    {
        Scene::BuildScope build(*scene);
        // The reset hangs under the gun because that branch is unfolded when the tree opens.
        reset = Node("base", "diamondsReset", roots.gun, 1);
    }
    Frames(1);
    // A raised level and an unlocked weapon give the reset something to wipe. Both are checked
    // again after the answer.
    DataManager::gunSpeedLevel = 3;
    DataManager::weaponLaserUnlocked = true;
    // Of 300 diamonds delivered 40 are left, so 260 have been spent. The reset costs 1, which
    // leaves 39, and bringing the ship back to 300 takes 261.
    wallet->diamondsInventoryCount = 300;
    wallet->motherShipDiamondCount = 40;
    Open();
    reset->OnMouseUp();
    ConfirmPanel* question = ConfirmPanel::Open();
    ASSERT_NE(question, nullptr) << "a reset is asked first";
    EXPECT_NE(question->messageText->text.find("Diamonds back: 261. The mothership will then hold 300."), std::string::npos)
        << question->messageText->text;  // 300 delivered, 39 left after the price of 1
    EXPECT_EQ(DataManager::gunSpeedLevel, 3) << "nothing happens before the answer";
    question->Confirm();
    Settle();
    EXPECT_EQ(wallet->motherShipDiamondCount, 300);
    EXPECT_EQ(DataManager::gunSpeedLevel, 0);
    // The reset wipes its own level too. Otherwise it would count as bought and could not be used
    // a second time.
    EXPECT_EQ(DataManager::baseDiamondsResetLevel, 0);
    EXPECT_FALSE(DataManager::weaponLaserUnlocked);
    // Wiping means going back to the start state, in which the gun is unlocked, and not locking
    // everything.
    EXPECT_TRUE(DataManager::weaponGunUnlocked);
    EXPECT_EQ(reset->currentPrice(), 1) << "the reset can be bought again";
    EXPECT_FALSE(reset->soldOut);
    // The file must agree with the live state, or the wiped levels would return with the next
    // load.
    const auto saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->motherShipDiamondCount, 300);
    EXPECT_EQ(saved->gunSpeedLevelPermanent, 0);
    EXPECT_EQ(saved->baseDiamondsResetLevelPermanent, 0);
}

TEST_F(UpgradeTreeTest, SettingSailHandsOverToTheGameManager) {
    const Branches roots = FourRoots();
    ContainerBase* sail = nullptr;
    {
        Scene::BuildScope build(*scene);
        sail = Node("base", "setSail", roots.gun, 1);
        // Setting sail acts on the game manager, so one is added to the scene, already in the
        // state between rounds.
        Make<GameManager>("GameManager")->thisGameState = GameManager::GameState::inSpace;
    }
    Frames(1);
    // The ship holds exactly the price, so the purchase can be afforded and must end at zero.
    wallet->motherShipDiamondCount = DataManager::baseSetSailPrice();
    Open();
    audio->played.clear();
    sail->OnMouseUp();
    ASSERT_NE(ConfirmPanel::Open(), nullptr) << "the end of the game is asked first";
    // The answer no comes first, on the same node and with the same diamonds. The second click
    // then shows that a refused question does not block the next one.
    ConfirmPanel::Open()->Cancel();
    Frames(1);
    EXPECT_EQ(DataManager::baseSetSailLevel, 0);
    EXPECT_EQ(wallet->motherShipDiamondCount, DataManager::baseSetSailPrice()) << "a no costs nothing";
    EXPECT_EQ(ConfirmPanel::Open(), nullptr);
    sail->OnMouseUp();
    ConfirmPanel::Open()->Confirm();
    EXPECT_EQ(DataManager::baseSetSailLevel, 1);
    EXPECT_EQ(wallet->motherShipDiamondCount, 0);
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Hide) << "the departure closes the tree";
    // The order matters: the tree is closed by the effect of the purchase, and the sound of the
    // completed purchase comes after it. Asking and cancelling left no clip in the record.
    EXPECT_EQ(Clips(), (std::vector<std::string>{"hideUpgrade", "upgradeCompleted"}));
}

TEST_F(UpgradeTreeTest, ALostRoundDropsItsGoldUpgradesAndTheShipBackBringsDiamondPrices) {
    const Branches roots = FourRoots();
    ContainerBase* speed = nullptr;
    {
        Scene::BuildScope build(*scene);
        speed = Node("gun", "speed", roots.gun);
    }
    Frames(1);
    DataManager::SaveData();  // the levels the round started from
    tree->BecomeTemporaryUpgrade();
    Open();
    wallet->coinCount = 100;
    speed->OnMouseUp();
    ASSERT_EQ(DataManager::gunSpeedLevel, 1);

    tree->HidePanel();
    // GetBaseData brings back the saved levels, where the gun's speed is 0, and the bought level
    // is dropped with it.
    tree->GetBaseData();
    Settle();
    EXPECT_EQ(DataManager::gunSpeedLevel, 0);
    EXPECT_EQ(Label(*speed), English("speed") + "\n×1 ---> ×1.3");

    // The ship is emptied while most of the gold may still be in the wallet, so a node that looked
    // at the wrong currency would be tinted as affordable.
    wallet->motherShipDiamondCount = 0;
    tree->ShowAllUpdateContainerBasesWithDiamondPrice();
    tree->ShowPanel();
    Settle();
    EXPECT_EQ(tree->thisUpdateType, UpgradeTreeManager::UpdateType::permanent);
    // The label of the permanent mode has no spaces around its arrow, unlike the temporary one
    // above, so the text also tells which mode wrote it.
    EXPECT_EQ(Label(*speed), English("speed") + "\n×1--->×1.3");
    EXPECT_EQ(Tint(*speed), kDefault) << "100 gold buy nothing on the mothership";
}

// A first round has nothing saved to go back to: its gold purchases must fall back to the start
// state, not stay live and reach the file with the next save of the diamonds.
TEST_F(UpgradeTreeTest, WithNothingSavedYetTheFirstRoundsGoldUpgradesStillDrop) {
    FourRoots();
    Frames(1);
    // Two different calls end a round, and both must drop the purchases, so they run through the
    // same checks.
    const std::pair<const char*, std::function<void()>> cases[] = {
            {"lost round", [this] { tree->GetBaseData(); }},
            {"back at the mothership", [this] { tree->ShowAllUpdateContainerBasesWithDiamondPrice(); }}};
    for (const auto& [what, drop] : cases) {
        // The levels are static and outlive a pass of the loop. Resetting them first means the
        // second case does not start from what the first one left.
        DataManager::ResetStaticState();
        DataManager::gunSpeedLevel = 2;
        DataManager::weaponMissileUnlocked = true;
        drop();
        EXPECT_EQ(DataManager::gunSpeedLevel, 0) << what;
        EXPECT_FALSE(DataManager::weaponMissileUnlocked) << what;
        EXPECT_TRUE(DataManager::weaponGunUnlocked) << what;
    }
    // The absence of a file is what makes this case special, so it must still hold after both
    // calls.
    EXPECT_FALSE(SaveSystem::LoadGameData()) << "dropping saves nothing";
}

TEST_F(UpgradeTreeTest, BackOnTheMothershipALockedBranchGivesWayToTheFirstRoot) {
    const Branches roots = FourRoots();
    Frames(1);
    DataManager::SaveData();
    tree->BecomeTemporaryUpgrade();
    DataManager::weaponMissileUnlocked = true;  // bought with gold in the round
    // The missile branch can be chosen here because it is unlocked for the round, while the save
    // made before still has it locked.
    tree->ChooseUpdateContainer(roots.missile);
    audio->played.clear();
    tree->ShowAllUpdateContainerBasesWithDiamondPrice();
    EXPECT_FALSE(DataManager::weaponMissileUnlocked);
    // Going back to the saved levels locks the chosen branch again. The tree falls back to the
    // first root of the column, not to the fourth as it does at the start.
    EXPECT_EQ(tree->currentRootContainerBase, roots.base);
    // The fallback plays the same clip as a click on a root.
    EXPECT_EQ(Clips(), std::vector<std::string>{"rootContainer"});
}

TEST_F(UpgradeTreeTest, SpaceAndTheRightButtonToggleTheTreeOnlyWhileTheStarsStandStill) {
    const Branches roots = FourRoots();
    auto* stars = Make<StarsRoot>("Stars");
    stars->thisStarState = StarsRoot::starsState::stop;  // before its start step sets the opening going
    Frames(1);
    // The key is held for one frame and released for another, so the next press counts as a new
    // one. The device is passed in as a function, which lets the key and the mouse button share
    // this code.
    const auto press = [&](auto feed) {
        feed(true);
        Frames(1);
        feed(false);
        Frames(1);
    };
    const auto space = [](bool down) { Input::FeedKey(Key::Space, down); };
    const auto rightButton = [](bool down) { Input::FeedMouseButton(1, down); };

    // The same key is tried first with moving stars and then with standing ones, so the state of
    // the stars is the one thing that differs.
    stars->thisStarState = StarsRoot::starsState::moving;
    press(space);
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Hide);

    stars->thisStarState = StarsRoot::starsState::stop;
    press(space);
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Show);
    // The right button closes what the space key opened: both work on one state.
    press(rightButton);
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Hide);

    // The chosen root wobbles with the game time.
    Frames(7);
    // The expected tilt is 7 degrees times the cosine of five times the game time. The engine may
    // report -3 degrees as 357, so the difference is folded by full turns before it is compared
    // with zero.
    const float turn = roots.gun->transform().localEulerAngles().z - 7 * std::cos(5 * Time::time());
    EXPECT_NEAR(std::remainder(turn, 360.0f), 0, 1e-3f);
}

// Space at a lost round opened the tree under the game-over panel and the report, all drawn at once.
TEST_F(UpgradeTreeTest, SpaceLeavesTheTreeShutWhileTheLostRoundsPanelOrTheReportIsUp) {
    FourRoots();
    auto* stars = Make<StarsRoot>("Stars");
    auto* gameOver = Make<GameOverPanel>("GameOver");
    auto* report = Make<SettlementPanel>("Report");
    stars->thisStarState = StarsRoot::starsState::stop;
    Frames(1);
    // The state is set again after the first frame, so the key presses below find standing stars
    // whatever the start steps did to it.
    stars->thisStarState = StarsRoot::starsState::stop;
    report->Hide();
    const auto space = [&] {
        Input::FeedKey(Key::Space, true);
        Frames(1);
        Input::FeedKey(Key::Space, false);
        Frames(1);
    };
    // The casts give both panels one common type, so that a single list can hold them.
    for (Component* panel : {static_cast<Component*>(gameOver), static_cast<Component*>(report)}) {
        SCOPED_TRACE(panel->gameObject().name);
        // A panel counts as up when its scale is not zero. Setting the scale directly avoids the
        // panel's own animation and puts it up for just this pass.
        panel->transform().SetLocalScale(1);
        space();
        EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Hide);
        panel->transform().SetLocalScale(0);
    }
    // The stars have stood still throughout, so this last press shows that it was the panels that
    // kept the tree shut.
    space();
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Show) << "with both gone it opens";
}

}  // namespace
}  // namespace df
