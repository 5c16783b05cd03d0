/*
 * Checks how the wallet's gold, carried diamonds, mothership diamonds and running total of
 * deliveries change, and how each change reaches the texts, the static counts in DataManager and
 * the player file. The fixture hooks a wallet up to its texts, and most tests then run one frame
 * so that the wallet starts and copies the saved counts before anything is changed. The diamond
 * text reads as carried(mothership), for example 12(340), while the delivery total is not shown.
 * The transfer tests build on the same fixture and step the scene until no routine is left,
 * recording each batch that leaves the carried count.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/ui/Text.h"
#include "progression/CoinsManager.h"
#include "tests/progression/ProgressionSceneTest.h"

namespace df {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class CoinsManagerTest : public test::ProgressionSceneTest {
protected:
    void SetUp() override {
        ProgressionSceneTest::SetUp();
        wallet = Make<CoinsManager>("CoinsManager");
        wallet->goldCountText = Make<Text>("gold");
        wallet->diamondCountText = Make<Text>("diamonds");
    }
    std::string GoldText() const { return wallet->goldCountText->text; }
    std::string DiamondText() const { return wallet->diamondCountText->text; }
    // A missing file is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The default record returned then lets the test run on to its own
    // comparisons.
    GameData SavedRecord() const {
        const auto saved = SaveSystem::LoadGameData();
        EXPECT_TRUE(saved.has_value()) << "the player file should have been written";
        return saved.value_or(GameData{});
    }

    CoinsManager* wallet = nullptr;
};

TEST_F(CoinsManagerTest, StartCopiesTheSavedCountsAndShowsThem) {
    Frames(1);
    EXPECT_EQ(GoldText(), "0");
    EXPECT_EQ(DiamondText(), "0(0)");

    // Replacing the scene ends the first wallet, so the pointer is set anew before it is used
    // again. The static counts are filled in before the frame that starts the new wallet, since
    // that is when they are copied.
    scene = std::make_unique<Scene>();
    DataManager::motherShipDiamondCount = 340;
    DataManager::diamondsInventoryCount = 900;
    wallet = Make<CoinsManager>("CoinsManager");
    wallet->diamondCountText = Make<Text>("diamonds");
    Frames(1);
    EXPECT_EQ(wallet->motherShipDiamondCount, 340);
    EXPECT_EQ(wallet->diamondsInventoryCount, 900);
    wallet->AddDiamond(12);
    EXPECT_EQ(DiamondText(), "12(340)");
}

TEST_F(CoinsManagerTest, EveryChangeRefreshesTheTexts) {
    Frames(1);
    wallet->AddMoney(7);
    EXPECT_EQ(GoldText(), "7");
    wallet->SpentMoney(3);
    EXPECT_EQ(GoldText(), "4");
    wallet->AddDiamond(5);
    wallet->SpentDiamond(2);
    EXPECT_EQ(DiamondText(), "3(0)");
    wallet->AddTestDiamondPermanent(50);
    // Permanent changes move the number in brackets, 50 - 20 = 30, and leave the 3 carried
    // diamonds alone.
    wallet->SpentDiamondPermanent(20);
    EXPECT_EQ(DiamondText(), "3(30)");
    wallet->LoseAllCoins();
    EXPECT_EQ(GoldText(), "0");
}

TEST_F(CoinsManagerTest, PermanentChangesAreSavedAtOnceTemporaryOnesNever) {
    Frames(1);
    wallet->AddMoney(100);
    wallet->AddDiamond(9);
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value()) << "gold and carried diamonds are never saved";

    wallet->AddTestDiamondPermanent(250);
    EXPECT_EQ(SavedRecord().motherShipDiamondCount, 250);
    EXPECT_EQ(SavedRecord().diamondsInventoryCount, 250);
    wallet->SpentDiamondPermanent(40);
    EXPECT_EQ(SavedRecord().motherShipDiamondCount, 210);
    // The store drops to 250 - 40 = 210, but the delivery total stays at 250, which is the amount
    // a diamonds reset gives back.
    EXPECT_EQ(SavedRecord().diamondsInventoryCount, 250) << "spending does not undo a delivery";
    EXPECT_EQ(DataManager::motherShipDiamondCount, 210);
}

TEST_F(CoinsManagerTest, LoseHalfDiamondsKeepsTheUpgradedShareRoundedDown) {
    struct Case {
        int32_t level, carried, kept;
    };
    // The share kept is one half plus a tenth for each level. Of 7 diamonds, level 0 keeps 3.5,
    // cut to 3, and level 2 keeps 4.9, cut to 4. Level 5 keeps them all, and level 10 keeps 150
    // percent, 10.5 cut to 10, so the count can grow.
    for (auto [level, carried, kept] : {Case{0, 7, 3}, Case{2, 7, 4}, Case{5, 7, 7}, Case{10, 7, 10}, Case{0, 0, 0}}) {
        DataManager::baseDiamondKeepPercentLevel = level;
        wallet->diamondCount = carried;
        wallet->LoseHalfDiamonds();
        EXPECT_EQ(wallet->diamondCount, kept) << "level " << level << ", " << carried << " carried";
        EXPECT_EQ(DiamondText(), std::to_string(kept) + "(0)");
    }
}

// One batch: the game time it moved at and how many diamonds it moved.
struct Batch {
    float time;
    int32_t size;
    // Batch times are sums of many frame times, so they are compared with a small tolerance, while
    // the sizes must match exactly.
    bool operator==(const Batch& other) const { return std::abs(time - other.time) < 1e-4f && size == other.size; }
};
void PrintTo(const Batch& batch, std::ostream* out) { *out << batch.size << "@" << batch.time; }

class TransferTest : public CoinsManagerTest {
protected:
    // Runs the transfer of carried diamonds to the end, noting each batch as the carried count drops.
    std::vector<Batch> Transfer(int32_t carried) {
        wallet->diamondCount = carried;
        std::vector<Batch> batches;
        int32_t last = carried;
        // Each call notes at most one batch, the whole drop since the last call. Two batches
        // within one frame would therefore show up as a single larger one and fail the comparison.
        const auto note = [&] {
            if (wallet->diamondCount != last) batches.push_back({Time::time(), last - wallet->diamondCount});
            last = wallet->diamondCount;
        };
        wallet->MoveDiamondsToMotherShip();
        // The first batch moves inside the call above, before any frame runs, so it has to be
        // noted here to get the starting time.
        note();
        // Loaded before the first frame, this is what a game closed right after the start of the
        // transfer would find.
        firstSave = SaveSystem::LoadGameData();
        // The frame limit keeps a transfer that does not finish from hanging the test.
        for (int frame = 0; frame < 100 && scene->runningRoutines() > 0; ++frame) {
            Frames(1);
            note();
        }
        return batches;
    }
    std::optional<GameData> firstSave;
};

TEST_F(TransferTest, MovesHundredsThenTensThenOnesATenthOfASecondApart) {
    Frames(1);
    const float start = Time::time();
    struct Case {
        int32_t carried;
        std::vector<int32_t> sizes;
    };
    // 234 splits into two hundreds, three tens and four ones: nine batches at 0.0 to 0.8 seconds,
    // with the end at 0.9. 105 has no tens, so ones follow the hundred directly.
    const Case cases[] = {
        {0, {}},
        {105, {100, 1, 1, 1, 1, 1}},
        {234, {100, 100, 10, 10, 10, 1, 1, 1, 1}},
    };
    // The wallet is kept between the cases, so the store adds up: 0, then 105, then 339.
    int32_t stored = 0;
    for (const auto& [carried, sizes] : cases) {
        const float begin = Time::time();
        std::vector<Batch> expected;
        for (size_t i = 0; i < sizes.size(); ++i) expected.push_back({begin + 0.1f * float(i), sizes[i]});
        EXPECT_EQ(Transfer(carried), expected) << carried << " carried";
        stored += carried;
        EXPECT_EQ(wallet->diamondCount, 0);
        EXPECT_EQ(wallet->motherShipDiamondCount, stored);
        EXPECT_EQ(wallet->diamondsInventoryCount, stored);
        EXPECT_EQ(DiamondText(), "0(" + std::to_string(stored) + ")");
        // The sequence ends one wait after the last batch, or at once when there was nothing to move.
        EXPECT_NEAR(Time::time() - begin, 0.1f * float(sizes.size()), 1e-4f) << carried << " carried";
    }
    EXPECT_GT(Time::time(), start);
}

// A game closed at any moment of the transfer has every delivered diamond in the file, so the
// round's file, kept for them, goes as the transfer starts.
TEST_F(TransferTest, TheFileHoldsTheWholeDeliveryFromTheFirstMoveOn) {
    Frames(1);
    wallet->AddTestDiamondPermanent(40);
    SaveSystem::SaveRoundData(RoundData{.shipReturning = true, .diamondCount = 234});
    Transfer(234);
    ASSERT_TRUE(firstSave.has_value());
    // The wallet has moved just its first hundred by now, yet the file already holds 40 + 234 =
    // 274, so a save has to count the diamonds still on their way.
    EXPECT_EQ(firstSave->motherShipDiamondCount, 274);
    EXPECT_EQ(firstSave->diamondsInventoryCount, 274);
    EXPECT_FALSE(SaveSystem::LoadRoundData().has_value());
    EXPECT_EQ(SavedRecord().motherShipDiamondCount, 274);
    EXPECT_EQ(SavedRecord().diamondsInventoryCount, 274);
}

TEST_F(TransferTest, APurchaseDuringTheTransferSavesWhatIsStillOnItsWay) {
    Frames(1);
    wallet->diamondCount = 234;
    wallet->MoveDiamondsToMotherShip();
    Frames(3);
    ASSERT_GT(wallet->diamondCount, 0) << "still moving";
    wallet->SpentDiamondPermanent(10);
    // The result does not depend on how many batches have moved: the whole delivery of 234 less
    // the 10 spent gives 224. The delivery total ignores the purchase.
    EXPECT_EQ(SavedRecord().motherShipDiamondCount, 224);
    EXPECT_EQ(SavedRecord().diamondsInventoryCount, 234);
    while (scene->runningRoutines() > 0) Frames(1);
    EXPECT_EQ(wallet->motherShipDiamondCount, 224);
    EXPECT_EQ(SavedRecord().motherShipDiamondCount, 224);
    EXPECT_EQ(SavedRecord().diamondsInventoryCount, 234);
}

TEST_F(TransferTest, DiamondsPickedUpDuringTheTransferStayCarried) {
    Frames(1);
    wallet->diamondCount = 12;
    wallet->MoveDiamondsToMotherShip();
    Frames(1);
    // The amount to move is fixed when the transfer starts. The 12 leave as 10, 1 and 1, and these
    // 5 must not be swept along.
    wallet->AddDiamond(5);
    while (scene->runningRoutines() > 0) Frames(1);
    EXPECT_EQ(wallet->diamondCount, 5);
    EXPECT_EQ(wallet->motherShipDiamondCount, 12);
}

TEST_F(CoinsManagerTest, DiamondsResetRefundsEveryDeliveredDiamondAndWipesTheUpgrades) {
    DataManager::motherShipDiamondCount = 40;
    DataManager::diamondsInventoryCount = 300;
    Frames(1);
    DataManager::gunDamageLevel = 3;
    DataManager::baseDiamondsResetLevel = 1;
    DataManager::weaponLaserUnlocked = true;
    wallet->DiamondsReset();

    // Of 300 delivered diamonds 40 were left, so the reset gives back the 260 that were spent.
    EXPECT_EQ(wallet->motherShipDiamondCount, 300);
    EXPECT_EQ(wallet->diamondsInventoryCount, 300);
    EXPECT_EQ(DiamondText(), "0(300)");
    // Comparing whole records catches any level or flag that outlives the reset, not just the
    // three set above.
    GameData wiped;
    wiped.weaponGunUnlocked = true;
    wiped.motherShipDiamondCount = 300;
    wiped.diamondsInventoryCount = 300;
    EXPECT_EQ(SavedRecord(), wiped);
    EXPECT_EQ(DataManager::CurrentGameData(), wiped);
}

TEST_F(CoinsManagerTest, ResetButtonEmptiesTheMothershipInTheWalletAndTheFile) {
    DataManager::motherShipDiamondCount = 40;
    DataManager::diamondsInventoryCount = 300;
    Frames(1);
    DataManager::missileCountLevel = 2;
    DataManager::weaponMissileUnlocked = true;
    wallet->ResetButtonClick();

    // Unlike DiamondsReset, this button refunds nothing: the store and the delivery total both go
    // to zero.
    EXPECT_EQ(wallet->motherShipDiamondCount, 0);
    EXPECT_EQ(wallet->diamondsInventoryCount, 0);
    EXPECT_EQ(DiamondText(), "0(0)");
    GameData wiped;
    wiped.weaponGunUnlocked = true;
    EXPECT_EQ(SavedRecord(), wiped);
}

TEST_F(CoinsManagerTest, CountsStopAtTheIntegerLimitsInsteadOfWrapping) {
    Frames(1);
    wallet->coinCount = kMax;
    wallet->AddMoney(1);
    EXPECT_EQ(wallet->coinCount, kMax);
    // Spending a negative amount adds to the count, and kMin has no positive counterpart in 32
    // bits, so the sum must be limited without negating it first.
    wallet->SpentMoney(kMin);
    EXPECT_EQ(wallet->coinCount, kMax);
    wallet->coinCount = kMin + 1;
    wallet->SpentMoney(5);
    EXPECT_EQ(wallet->coinCount, kMin);

    wallet->diamondCount = kMax - 1;
    wallet->AddDiamond(kMax);
    EXPECT_EQ(wallet->diamondCount, kMax);
    DataManager::baseDiamondKeepPercentLevel = kMax;
    wallet->LoseHalfDiamonds();
    EXPECT_EQ(wallet->diamondCount, kMax) << "a huge keep share cannot push the count past the limit";

    wallet->AddTestDiamondPermanent(kMax);
    wallet->AddTestDiamondPermanent(kMax);
    EXPECT_EQ(wallet->motherShipDiamondCount, kMax);
    EXPECT_EQ(wallet->diamondsInventoryCount, kMax);
    EXPECT_EQ(SavedRecord().motherShipDiamondCount, kMax);
    EXPECT_EQ(DiamondText(), std::to_string(kMax) + "(" + std::to_string(kMax) + ")");
}

TEST_F(TransferTest, ATransferOntoAFullStoreStopsAtTheLimit) {
    Frames(1);
    wallet->AddTestDiamondPermanent(kMax - 50);
    // There is room for 50 of the 105 diamonds. The other 55 are dropped at the limit, and the
    // carried count still runs down to 0.
    Transfer(105);
    EXPECT_EQ(wallet->diamondCount, 0);
    EXPECT_EQ(wallet->motherShipDiamondCount, kMax);
    EXPECT_EQ(wallet->diamondsInventoryCount, kMax);
}

}  // namespace
}  // namespace df
