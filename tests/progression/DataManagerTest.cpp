/*
 * Checks the registry of upgrades, which tests reach both through string keys and through the
 * static fields behind them. Two tables pair each key with a pointer to its field and the expected
 * figures, so one loop can show that a key changes its own field and leaves the others alone. The
 * later tests take the same state through the save file: saving, loading, clamping bad records and
 * resetting. Because the state is static, the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "progression/DataManager.h"
#include "progression/SaveSystem.h"
#include "tests/progression/SaveTestSupport.h"

namespace df {
namespace {

using D = DataManager;
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

class DataManagerTest : public test::SaveFolderTest {
protected:
    // The fields outlive a test, so they are reset here for a known start and again in TearDown,
    // so that nothing leaks into tests of other fixtures.
    void SetUp() override {
        SaveFolderTest::SetUp();
        D::ResetStaticState();
    }
    void TearDown() override {
        D::ResetStaticState();
        SaveFolderTest::TearDown();
    }
};

// Every levelled stat at level 2: its field, current and next value, and price.
struct LevelledStat {
    const char* key;
    // The pointer lets a test read the field without the key lookup, which exposes a key that is
    // wired to its neighbour's field.
    int32_t* level;
    // The current value belongs to level 2 and the next one to level 3.
    float current, next;
    // This is the price of the step from level 2 to level 3.
    int32_t price;
};
// Stats such as baseDiamondsReset and baseSetSail have a level and a price but no value, so both
// of their values are 0.
const LevelledStat kLevelledStats[] = {
    {"gunSpeed", &D::gunSpeedLevel, 1.6f, 1.9f, 5},
    {"gunDamage", &D::gunDamageLevel, 2.0f, 2.5f, 6},
    {"gunSplit", &D::gunSplitLevel, 5, 7, 30},
    {"gunRange", &D::gunRangeLevel, 4.6f, 4.9f, 5},
    {"gunCount", &D::gunCountLevel, 3, 4, 90},
    {"gunPenetrate", &D::gunPenetrateLevel, 5, 7, 300},
    {"gunCatapult", &D::gunCatapultLevel, 2, 3, 350},
    {"missileSpeed", &D::missileSpeedLevel, 0.45f, 0.55f, 32},
    {"missileDamage", &D::missileDamageLevel, 70, 80, 32},
    {"missileRadius", &D::missileRadiusLevel, 1.15f, 1.35f, 32},
    {"missileCount", &D::missileCountLevel, 3, 4, 200},
    {"laserCount", &D::laserCountLevel, 3, 4, 320},
    {"laserSpeed", &D::laserSpeedLevel, 0.6f, 0.75f, 56},
    {"laserLength", &D::laserLengthLevel, 18, 22, 60},
    {"laserDamage", &D::laserDamageLevel, 130, 145, 54},
    {"lightningSpeed", &D::lightningSpeedLevel, 0.65f, 0.85f, 20},
    {"lightningLength", &D::lightningLengthLevel, 1.45f, 1.8f, 20},
    {"lightningDamage", &D::lightningDamageLevel, 1.1f, 1.4f, 20},
    {"teslaTowerSpeed", &D::teslaTowerSpeedLevel, 0.7f, 0.9f, 70},
    {"teslaTowerLength", &D::teslaTowerLengthLevel, 5, 6, 75},
    {"teslaTowerDamage", &D::teslaTowerDamageLevel, 1000, 1100, 70},
    {"teslaTowerTriggerAgain", &D::teslaTowerTriggerAgainLevel, 0.2f, 0.3f, 74},
    {"baseLifeMax", &D::baseLifeMaxLevel, 20, 25, 15},
    {"baseLifeRestore", &D::baseLifeRestoreLevel, 0.25f, 0.35f, 11},
    {"baseDiamondsReset", &D::baseDiamondsResetLevel, 0, 0, 3},
    {"baseRelicChooseCount", &D::baseRelicChooseCountLevel, 4, 5, 40},
    {"baseDiamondKeepPercent", &D::baseDiamondKeepPercentLevel, 0.7f, 0.8f, 30},
    {"baseIntervalBetweenWaves", &D::baseIntervalBetweenWavesLevel, 18, 21, 40},
    {"baseWaveSkipper", &D::baseWaveSkipperLevel, 8, 12, 300},
    {"baseSetSail", &D::baseSetSailLevel, 0, 0, 10000},
    {"miningSpeed", &D::miningSpeedLevel, 1.5f, 1.75f, 8},
    {"miningGoldRobot", &D::miningGoldRobotLevel, 2, 3, 27},
    {"miningDiamondRobot", &D::miningDiamondRobotLevel, 3, 4, 24},
    {"miningMovingSpeed", &D::miningMovingSpeedLevel, 2.7f, 3.05f, 45},
    {"miningMineralValue", &D::miningMineralValueLevel, 1.6f, 1.9f, 50},
};

// The keys whose only members are an unlock flag and a price.
struct UnlockStat {
    const char* key;
    bool* unlocked;
    // The table takes these prices from the registry itself, so the tests check that a key finds
    // its price and not how high that price is.
    int32_t price;
};
const UnlockStat kUnlockStats[] = {
    {"weaponGun", &D::weaponGunUnlocked, D::weaponGunPrice},
    {"weaponLightning", &D::weaponLightningUnlocked, D::weaponLightningPrice},
    {"weaponMissile", &D::weaponMissileUnlocked, D::weaponMissilePrice},
    {"weaponLaser", &D::weaponLaserUnlocked, D::weaponLaserPrice},
    {"weaponTeslaTower", &D::weaponTeslaTowerUnlocked, D::weaponTeslaTowerPrice},
    {"miningIgnoreMonster", &D::miningIgnoreMonsterUnlocked, D::miningIgnoreMonsterPrice()},
};

TEST_F(DataManagerTest, ANewGameHasEveryLevelAtZeroAndOnlyTheGun) {
    for (const auto& stat : kLevelledStats) {
        EXPECT_EQ(D::getLevelByString(stat.key), 0) << stat.key;
        EXPECT_TRUE(D::getWeaponUnlockedStateByString(stat.key)) << stat.key;  // no flag: counts as unlocked
    }
    // The gun is the one entry expected to be unlocked, and it is recognised by the address of its
    // flag.
    for (const auto& stat : kUnlockStats)
        EXPECT_EQ(D::getWeaponUnlockedStateByString(stat.key), stat.unlocked == &D::weaponGunUnlocked) << stat.key;
    EXPECT_EQ(D::motherShipDiamondCount, 0);
    EXPECT_EQ(D::diamondsInventoryCount, 0);
}

TEST_F(DataManagerTest, EveryKeyRaisesItsOwnLevelAndFollowsItsFormulas) {
    for (const auto& stat : kLevelledStats) {
        SCOPED_TRACE(stat.key);
        // There is no reset between the stats, so a key that also raised another stat would push
        // that one past 2 or off its starting point, and its own turn would fail.
        D::UpgradeLevel(stat.key);
        D::UpgradeLevel(stat.key);
        EXPECT_EQ(*stat.level, 2);
        EXPECT_EQ(D::getLevelByString(stat.key), 2);
        EXPECT_FLOAT_EQ(D::getCurrentValueByString(stat.key), stat.current);
        EXPECT_FLOAT_EQ(D::getNextValueByString(stat.key), stat.next);
        EXPECT_EQ(D::getPriceByString(stat.key), stat.price);
    }
    // Raising levels must not touch the unlock flags, so they still look as they do in a new game.
    for (const auto& stat : kUnlockStats) EXPECT_EQ(*stat.unlocked, stat.unlocked == &D::weaponGunUnlocked);
}

TEST_F(DataManagerTest, PricesStartAtTheirConstantTerms) {
    struct Case {
        const char* key;
        int32_t level;
        int32_t price;
    };
    // The diamond robot's prices follow 12 + 3 x level x level: 12, 15, 24, 39 and 60 for levels 0
    // to 4. Setting sail costs 10000 at both levels tested.
    for (const auto& c : {Case{"gunCount", 0, 30}, {"baseDiamondsReset", 0, 1}, {"gunSpeed", 0, 1},
                          {"teslaTowerTriggerAgain", 0, 34}, {"baseSetSail", 0, 10000}, {"baseSetSail", 9, 10000},
                          {"miningDiamondRobot", 0, 12}, {"miningDiamondRobot", 1, 15}, {"miningDiamondRobot", 2, 24},
                          {"miningDiamondRobot", 3, 39}, {"miningDiamondRobot", 4, 60}}) {
        // Several keys appear more than once, so without this reset their levels would pile up
        // from case to case.
        D::ResetStaticState();
        for (int32_t i = 0; i < c.level; ++i) D::UpgradeLevel(c.key);
        EXPECT_EQ(D::getPriceByString(c.key), c.price) << c.key << " at level " << c.level;
    }
}

TEST_F(DataManagerTest, CatapultBouncesNoneNowAndOneAtTheNextLevel) {
    // The comparison is exact, because the number of bounces equals the level: 0 now and 1 at the
    // next.
    EXPECT_EQ(D::getCurrentValueByString("gunCatapult"), 0.0f);
    EXPECT_EQ(D::getNextValueByString("gunCatapult"), 1.0f);
}

TEST_F(DataManagerTest, GunRangeFollowsItsLevel) {
    for (int32_t level : {0, 3, 11}) {
        D::gunRangeLevel = level;
        EXPECT_EQ(D::gunRangeValueCurrent(), D::getCurrentValueByString("gunRange")) << level;
    }
    // The loop leaves the level at 11, so this shows that the range grows with the level and is
    // not stuck at a base value.
    EXPECT_GT(D::gunRangeValueCurrent(), 4.0f);
}

TEST_F(DataManagerTest, UnlockKeysHaveNoLevelAndAFixedPrice) {
    for (const auto& stat : kUnlockStats) {
        SCOPED_TRACE(stat.key);
        // For the gun, which is unlocked from the start, this is a second unlock, and the flag has
        // to stay set.
        D::UpgradeLevel(stat.key);
        EXPECT_TRUE(*stat.unlocked);
        EXPECT_TRUE(D::getWeaponUnlockedStateByString(stat.key));
        EXPECT_EQ(D::getLevelByString(stat.key), 0);
        EXPECT_EQ(D::getCurrentValueByString(stat.key), 0.0f);
        EXPECT_EQ(D::getNextValueByString(stat.key), 0.0f);
        EXPECT_EQ(D::getPriceByString(stat.key), stat.price);
    }
}

TEST_F(DataManagerTest, KeysThatNameNothingFallBackAndChangeNothing) {
    D::gunSpeedLevel = 4;
    const GameData before = D::CurrentGameData();
    // The near misses differ in case, are cut short, carry a suffix or end in a space, so a key
    // has to match exactly.
    for (const char* key : {"", "gun", "GunSpeed", "gunspeed", "gunSpeedLevel", "weaponRocket", "gunSpeed "}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(D::getLevelByString(key), 0);
        EXPECT_EQ(D::getCurrentValueByString(key), 0.0f);
        EXPECT_EQ(D::getNextValueByString(key), 0.0f);
        EXPECT_EQ(D::getPriceByString(key), 0);
        // A key without a flag counts as unlocked, and an unknown key is treated the same way as a
        // levelled stat.
        EXPECT_TRUE(D::getWeaponUnlockedStateByString(key));
        D::UpgradeLevel(key);
        // The whole record is compared, so an upgrade that landed on any saved field would be
        // noticed, including the gunSpeed level of 4 set above.
        EXPECT_EQ(D::CurrentGameData(), before);
    }
}

// A stat looked up once is a live handle: it reads and raises the registry's fields, not a copy.
TEST_F(DataManagerTest, AStatLookedUpOnceFollowsTheRegistry) {
    // The last one is built from the name of a field, which is not a key, so it has to behave like
    // an empty stat: level and price 0, unlocked, and no effect when upgraded.
    const D::Stat damage("gunDamage"), laser("weaponLaser"), none("gunDamageLevel");
    // The level changes after the lookup, so a handle that had copied it would still report 0.
    D::gunDamageLevel = 3;
    EXPECT_EQ(damage.level(), 3);
    EXPECT_EQ(damage.currentValue(), D::gunDamageValueFunc(3));
    EXPECT_EQ(damage.nextValue(), D::gunDamageValueFunc(4));
    EXPECT_EQ(damage.price(), D::gunDamagePrice());
    damage.Upgrade();
    EXPECT_EQ(D::gunDamageLevel, 4);
    EXPECT_FALSE(laser.unlocked());
    // Here the flag changes through the string key, and the handle made earlier must see it.
    D::UpgradeLevel("weaponLaser");
    EXPECT_TRUE(laser.unlocked());
    const GameData before = D::CurrentGameData();
    none.Upgrade();
    EXPECT_EQ(D::CurrentGameData(), before);
    EXPECT_EQ(none.level(), 0);
    EXPECT_EQ(none.price(), 0);
    EXPECT_TRUE(none.unlocked());
}

TEST_F(DataManagerTest, HugeLevelsSaturateInsteadOfWrapping) {
    for (const auto& stat : kLevelledStats) {
        SCOPED_TRACE(stat.key);
        *stat.level = kMaxInt;
        // One more step from the largest integer would overflow, so the level has to stay where it
        // is.
        D::UpgradeLevel(stat.key);
        EXPECT_EQ(*stat.level, kMaxInt);
        // A product that wrapped around could come out negative or zero, so a positive price shows
        // that it was limited.
        EXPECT_GT(D::getPriceByString(stat.key), 0);
        // Equality is allowed, because at the limit the next level has nowhere to go and the stats
        // without values give 0 for both.
        EXPECT_GE(D::getNextValueByString(stat.key), D::getCurrentValueByString(stat.key));
        EXPECT_GE(D::getCurrentValueByString(stat.key), 0.0f);
    }
    EXPECT_EQ(D::getPriceByString("miningDiamondRobot"), kMaxInt);
    // The gun count is one more than the level, 3 at level 2, so the largest level would overflow
    // by one if the sum were not limited.
    EXPECT_EQ(D::gunCountValueFunc(kMaxInt), kMaxInt);
}

TEST_F(DataManagerTest, LoadingWithoutAFileKeepsTheLiveState) {
    D::gunDamageLevel = 3;
    D::weaponLaserUnlocked = true;
    const GameData live = D::CurrentGameData();
    D::LoadData();
    EXPECT_EQ(D::CurrentGameData(), live);
    // Loading must not create a player file as a side effect.
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(DataManagerTest, LoadingDropsTemporaryPurchases) {
    D::UpgradeLevel("gunDamage");  // permanent: saved at once
    // The file now holds gunDamage at level 1 and a locked missile. The purchases below change
    // just the live fields, so the load takes them back.
    D::SaveData();
    D::UpgradeLevel("gunDamage");  // temporary: bought with gold
    D::UpgradeLevel("weaponMissile");
    EXPECT_EQ(D::getLevelByString("gunDamage"), 2);
    D::LoadData();
    EXPECT_EQ(D::getLevelByString("gunDamage"), 1);
    EXPECT_FALSE(D::weaponMissileUnlocked);
}

// The record's member for a level field: key + "LevelPermanent", save three old spellings.
std::string RecordMemberFor(std::string_view key) {
    // These two members are spelled differently from their keys, and the record is matched by
    // name, so the spellings must stay exactly as they are here.
    if (key == "gunCount") return "gunNumLevelPermanent";
    if (key == "miningDiamondRobot") return "miningDiamonRobotLevelPermanent";
    return std::string(key) + "LevelPermanent";
}

TEST_F(DataManagerTest, AFileFromAnotherBuildLoadsEveryMemberIntoItsField) {
    // Members in reverse order, from a differently named library, each with its own value.
    test::Stream stream{.library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
                        .className = "GameData"};
    int32_t value = 0;
    // A load cuts levels down to each stat's maximum. The values below run up to 35, so the
    // maximums are raised first to let them through unchanged.
    for (const auto& stat : kLevelledStats) D::SetLevelMax(stat.key, D::kUnsoldLevelMax);  // whatever a tree sold before
    // Each stat gets its own number, 1 for gunSpeed up to 35 for miningMineralValue, so two
    // swapped fields would show up.
    for (const auto& stat : kLevelledStats) stream.members.push_back(test::Int(RecordMemberFor(stat.key), ++value));
    for (const char* flag : {"weaponMissileUnlocked", "weaponTeslaTowerUnlocked", "miningIgnoreMonsterPermanent"})
        stream.members.push_back(test::Flag(flag, true));
    // The gun is unlocked in a new game, so saving it as locked shows that the load overwrites the
    // flag instead of leaving the default.
    for (const char* flag : {"weaponGunUnlocked", "weaponLaserUnlocked", "weaponLightningUnlocked"})
        stream.members.push_back(test::Flag(flag, false));
    stream.members.push_back(test::Int("motherShipDiamondCount", 12));
    stream.members.push_back(test::Int("diamondsInventoryCount", 345));
    // Reversing the order shows that members are found by name and not by position.
    std::reverse(stream.members.begin(), stream.members.end());
    test::WriteBytes(File(SaveSystem::kPlayerFile), stream.Build());

    D::LoadData();

    // Starting the count again and walking the table in the same order gives each stat the number
    // it was saved with.
    value = 0;
    for (const auto& stat : kLevelledStats) EXPECT_EQ(*stat.level, ++value) << stat.key;
    EXPECT_FALSE(D::weaponGunUnlocked);
    EXPECT_TRUE(D::weaponMissileUnlocked);
    EXPECT_FALSE(D::weaponLaserUnlocked);
    EXPECT_FALSE(D::weaponLightningUnlocked);
    EXPECT_TRUE(D::weaponTeslaTowerUnlocked);
    EXPECT_TRUE(D::miningIgnoreMonsterUnlocked);
    EXPECT_EQ(D::motherShipDiamondCount, 12);
    EXPECT_EQ(D::diamondsInventoryCount, 345);
    // A different library name and member order are accepted without a warning.
    EXPECT_EQ(WarningCount(), 0u);
}

TEST_F(DataManagerTest, SavedLevelsComeBackIntoTheSameFields) {
    // Neighbouring stats get different levels so that a mix-up would show. The gun count and the
    // diamond robot are included because their saved names differ from their keys.
    D::teslaTowerSpeedLevel = 2;
    D::teslaTowerLengthLevel = 5;
    D::gunCountLevel = 3;
    D::miningDiamondRobotLevel = 4;
    D::miningIgnoreMonsterUnlocked = true;
    D::SaveData();
    // Clearing the fields between saving and loading means that the values checked below can come
    // just from the file.
    D::ResetStaticState();
    D::LoadData();
    EXPECT_EQ(D::teslaTowerSpeedLevel, 2);
    EXPECT_EQ(D::teslaTowerLengthLevel, 5);
    EXPECT_EQ(D::gunCountLevel, 3);
    EXPECT_EQ(D::miningDiamondRobotLevel, 4);
    EXPECT_TRUE(D::miningIgnoreMonsterUnlocked);
}

// A record no game could have written: levels past what the tree sells, below zero, a debt of diamonds.
TEST_F(DataManagerTest, ALoadClampsLevelsToTheTreeAndRefusesNegativeCounts) {
    // Maximums of 10 and 5 let the cases test a level far above its limit and one exactly on it.
    D::SetLevelMax("gunSpeed", 10);
    D::SetLevelMax("gunSplit", 5);
    struct Case {
        int32_t GameData::*member;
        int32_t saved;
        int32_t* field;
        int32_t loaded;
    };
    // Levels are held between 0 and their maximum, so 2147483647 becomes 10 and -4 becomes 0.
    // Mining speed has no maximum set here and is cut to the general one. Diamond counts have no
    // upper limit below the largest integer, so that count is kept.
    const Case cases[] = {
        {&GameData::gunSpeedLevelPermanent, kMaxInt, &D::gunSpeedLevel, 10},
        {&GameData::gunSplitLevelPermanent, 5, &D::gunSplitLevel, 5},
        {&GameData::gunDamageLevelPermanent, -4, &D::gunDamageLevel, 0},
        {&GameData::laserLengthLevelPermanent, std::numeric_limits<int32_t>::min(), &D::laserLengthLevel, 0},
        {&GameData::miningSpeedLevelPermanent, 100000, &D::miningSpeedLevel, D::kUnsoldLevelMax},
        {&GameData::motherShipDiamondCount, -7, &D::motherShipDiamondCount, 0},
        {&GameData::diamondsInventoryCount, kMaxInt, &D::diamondsInventoryCount, kMaxInt},
    };
    GameData saved;
    for (const Case& c : cases) saved.*c.member = c.saved;
    D::ApplyGameData(saved);

    for (const Case& c : cases) EXPECT_EQ(*c.field, c.loaded) << c.saved;
    // Five values are corrected, but they share one warning that names each stat with its saved
    // and its loaded number.
    ASSERT_EQ(WarningCount(), 1u) << "one line for the file";
    for (const char* named : {"gunSpeed 2147483647 to 10", "gunDamage -4 to 0", "laserLength -2147483648 to 0",
                              "miningSpeed 100000 to 1000", "motherShipDiamondCount -7 to 0"})
        EXPECT_TRUE(LogBuffer::Contains(named)) << named;
    EXPECT_FALSE(LogBuffer::Contains("gunSplit")) << "a level at its maximum is fine";
    // The value is worked out from the clamped level, so the huge saved number has no effect on
    // play.
    EXPECT_FLOAT_EQ(D::getCurrentValueByString("gunSpeed"), D::gunSpeedValueFunc(10));
}

TEST_F(DataManagerTest, ResetTestClearsEveryFlagTheGunsToo) {
    for (const auto& stat : kLevelledStats) *stat.level = 6;
    D::weaponLaserUnlocked = true;
    D::motherShipDiamondCount = 50;
    D::ResetTest();
    for (const auto& stat : kLevelledStats) EXPECT_EQ(*stat.level, 0) << stat.key;
    // The gun is locked too, which differs from ResetData, where it stays available. The
    // mothership's diamonds are left alone here.
    for (const auto& stat : kUnlockStats) EXPECT_FALSE(*stat.unlocked) << stat.key;
    EXPECT_EQ(D::motherShipDiamondCount, 50);
}

TEST_F(DataManagerTest, ResetDataWipesProgressAndWritesItAtOnce) {
    for (const auto& stat : kLevelledStats) D::UpgradeLevel(stat.key);
    for (const auto& stat : kUnlockStats) D::UpgradeLevel(stat.key);
    D::motherShipDiamondCount = 40;
    D::diamondsInventoryCount = 300;
    // A full record is saved first, so the reset has to replace an existing file and not just
    // write a new one.
    D::SaveData();

    D::ResetData();

    for (const auto& stat : kLevelledStats) EXPECT_EQ(D::getLevelByString(stat.key), 0) << stat.key;
    for (const auto& stat : kUnlockStats)
        EXPECT_EQ(*stat.unlocked, stat.unlocked == &D::weaponGunUnlocked) << stat.key;
    EXPECT_EQ(D::motherShipDiamondCount, 0);
    EXPECT_EQ(D::diamondsInventoryCount, 0);
    // Locking the weapon again does not change its price.
    EXPECT_EQ(D::getPriceByString("weaponTeslaTower"), D::weaponTeslaTowerPrice);

    // Nothing here calls SaveData after the reset, so a file equal to the live state must have
    // been written by ResetData itself.
    const auto saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, D::CurrentGameData());
    EXPECT_TRUE(saved->weaponGunUnlocked);
}

}  // namespace
}  // namespace df
