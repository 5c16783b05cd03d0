/*
 * Computes stat values and prices from process-wide level fields and moves those fields to and
 * from the player record. The kStats table ties a string key to the addresses of its fields and
 * the functions that work on them, so lookups by key, upgrades, resets and key listing all run off
 * the same rows. Two further tables pair GameData members with the same fields; CurrentGameData
 * reads them one way and ApplyGameData the other. Loading depends on the level maxima registered
 * through SetLevelMax, so those have to be in place before a record is applied. Nothing here takes
 * a lock, although levels, flags, counts and maxima are all shared state.
 */
#include "progression/DataManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

#include "progression/LoadClamp.h"
#include "progression/SaturatingMath.h"
#include "progression/SaveSystem.h"

namespace df {
namespace {

// The product is formed in 64 bits, where two 32-bit factors cannot overflow, and only the
// finished sum is narrowed. With a = 10 and b = 50, level 2 gives 70. Since b is the result at
// level 0, it serves as the starting value or the first price.
constexpr int32_t Linear(int32_t level, int32_t a, int32_t b) { return SaturateToInt32(int64_t(a) * level + b); }

// 3L² + 12; any |L| past 2^16 is far beyond the 32-bit limit already.
constexpr int32_t Square3Plus12(int32_t level) {
    // Widening before the negation matters for the lowest int32_t, whose positive counterpart does
    // not fit in 32 bits. The cap at 65536 keeps the square small enough for int64_t without
    // changing the answer, because 3 * 65536 * 65536 is already beyond the int32_t range.
    const int64_t l = std::min<int64_t>(level < 0 ? -int64_t(level) : level, 1 << 16);
    // Level 0 gives 12, level 1 gives 15 and level 3 gives 3 * 9 + 12 = 39. The sign of the level
    // does not matter, as it is squared.
    return SaturateToInt32(3 * l * l + 12);
}

}  // namespace

// The value formulas are pure functions of the level passed in and read no registry field. That is
// what lets Stat::nextValue ask for a level that has not been bought. The fractional ones work
// directly in float: level 2 gives about 1.6 here.
float DataManager::gunSpeedValueFunc(int32_t level) { return float(level) * 0.3f + 1.0f; }
float DataManager::gunDamageValueFunc(int32_t level) { return float(level) * 0.5f + 1.0f; }
int32_t DataManager::gunSplitValueFunc(int32_t level) { return Linear(level, 2, 1); }
float DataManager::gunRangeValueFunc(int32_t level) { return float(level) * 0.3f + 4.0f; }
int32_t DataManager::gunCountValueFunc(int32_t level) { return Linear(level, 1, 1); }
int32_t DataManager::gunPenetrateValueFunc(int32_t level) { return Linear(level, 2, 1); }
int32_t DataManager::gunCatapultValueFunc(int32_t level) { return Linear(level, 1, 0); }
float DataManager::missileSpeedValueFunc(int32_t level) { return float(level) * 0.1f + 0.25f; }
int32_t DataManager::missileDamageValueFunc(int32_t level) { return Linear(level, 10, 50); }
float DataManager::missileRadiusValueFunc(int32_t level) { return float(level) * 0.2f + 0.75f; }
int32_t DataManager::missileCountValueFunc(int32_t level) { return Linear(level, 1, 1); }
int32_t DataManager::laserCountValueFunc(int32_t level) { return Linear(level, 1, 1); }
float DataManager::laserSpeedValueFunc(int32_t level) { return float(level) * 0.15f + 0.3f; }
// The line is evaluated as a saturated integer first and converted afterwards, so the result is a
// whole number: level 3 gives 4 * 3 + 10 = 22.
float DataManager::laserLengthValueFunc(int32_t level) { return float(Linear(level, 4, 10)); }
float DataManager::laserDamageValueFunc(int32_t level) { return float(Linear(level, 15, 100)); }
float DataManager::lightningSpeedValueFunc(int32_t level) { return float(level) * 0.2f + 0.25f; }
float DataManager::lightningLengthValueFunc(int32_t level) { return float(level) * 0.35f + 0.75f; }
float DataManager::lightningDamageValueFunc(int32_t level) { return float(level) * 0.3f + 0.5f; }
float DataManager::teslaTowerSpeedValueFunc(int32_t level) { return float(level) * 0.2f + 0.3f; }
int32_t DataManager::teslaTowerLengthValueFunc(int32_t level) { return Linear(level, 1, 3); }
float DataManager::teslaTowerDamageValueFunc(int32_t level) { return float(level) * 100.0f + 800.0f; }
float DataManager::teslaTowerTriggerAgainValueFunc(int32_t level) { return float(level) * 0.1f; }
float DataManager::baseLifeMaxValueFunc(int32_t level) { return float(Linear(level, 5, 10)); }
float DataManager::baseLifeRestoreValueFunc(int32_t level) { return float(level) * 0.1f + 0.05f; }
float DataManager::baseRelicChooseCountValueFunc(int32_t level) { return float(Linear(level, 1, 2)); }
float DataManager::baseDiamondKeepPercentValueFunc(int32_t level) { return float(level) * 0.1f + 0.5f; }
float DataManager::baseIntervalBetweenWavesValueFunc(int32_t level) { return float(level) * 3.0f + 12.0f; }
float DataManager::baseWaveSkipperValueFunc(int32_t level) { return float(Linear(level, 4, 0)); }
float DataManager::miningSpeedValueFunc(int32_t level) { return float(level) * 0.25f + 1.0f; }
int32_t DataManager::miningGoldRobotValueFunc(int32_t level) { return Linear(level, 1, 0); }
int32_t DataManager::miningDiamondRobotValueFunc(int32_t level) { return Linear(level, 1, 1); }
float DataManager::miningMovingSpeedValueFunc(int32_t level) { return float(level) * 0.35f + 2.0f; }
float DataManager::miningMineralValueValueFunc(int32_t level) { return float(level) * 0.3f + 1.0f; }

// Unlike the value formulas, the prices take no argument and read the live level field, so the
// answer changes as soon as the stat is upgraded. At level 0 this costs 1, at level 1 it costs 3.
// Code that charges for an upgrade has to read the price before raising the level.
int32_t DataManager::gunSpeedPrice() { return Linear(gunSpeedLevel, 2, 1); }
int32_t DataManager::gunDamagePrice() { return Linear(gunDamageLevel, 2, 2); }
int32_t DataManager::gunSplitPrice() { return Linear(gunSplitLevel, 10, 10); }
int32_t DataManager::gunRangePrice() { return Linear(gunRangeLevel, 2, 1); }
int32_t DataManager::gunCountPrice() { return Linear(gunCountLevel, 30, 30); }
int32_t DataManager::gunPenetratePrice() { return Linear(gunPenetrateLevel, 100, 100); }
int32_t DataManager::gunCatapultPrice() { return Linear(gunCatapultLevel, 100, 150); }
int32_t DataManager::missileSpeedPrice() { return Linear(missileSpeedLevel, 6, 20); }
int32_t DataManager::missileDamagePrice() { return Linear(missileDamageLevel, 6, 20); }
int32_t DataManager::missileRadiusPrice() { return Linear(missileRadiusLevel, 6, 20); }
int32_t DataManager::missileCountPrice() { return Linear(missileCountLevel, 40, 120); }
int32_t DataManager::laserCountPrice() { return Linear(laserCountLevel, 80, 160); }
int32_t DataManager::laserSpeedPrice() { return Linear(laserSpeedLevel, 8, 40); }
int32_t DataManager::laserLengthPrice() { return Linear(laserLengthLevel, 8, 44); }
int32_t DataManager::laserDamagePrice() { return Linear(laserDamageLevel, 8, 38); }
int32_t DataManager::lightningSpeedPrice() { return Linear(lightningSpeedLevel, 4, 12); }
int32_t DataManager::lightningLengthPrice() { return Linear(lightningLengthLevel, 4, 12); }
int32_t DataManager::lightningDamagePrice() { return Linear(lightningDamageLevel, 4, 12); }
int32_t DataManager::teslaTowerSpeedPrice() { return Linear(teslaTowerSpeedLevel, 20, 30); }
int32_t DataManager::teslaTowerLengthPrice() { return Linear(teslaTowerLengthLevel, 20, 35); }
int32_t DataManager::teslaTowerDamagePrice() { return Linear(teslaTowerDamageLevel, 20, 30); }
int32_t DataManager::teslaTowerTriggerAgainPrice() { return Linear(teslaTowerTriggerAgainLevel, 20, 34); }
int32_t DataManager::baseLifeMaxPrice() { return Linear(baseLifeMaxLevel, 6, 3); }
int32_t DataManager::baseLifeRestorePrice() { return Linear(baseLifeRestoreLevel, 3, 5); }
int32_t DataManager::baseDiamondsResetPrice() { return Linear(baseDiamondsResetLevel, 1, 1); }
int32_t DataManager::baseRelicChooseCountPrice() { return Linear(baseRelicChooseCountLevel, 10, 20); }
int32_t DataManager::baseDiamondKeepPercentPrice() { return Linear(baseDiamondKeepPercentLevel, 10, 10); }
int32_t DataManager::baseIntervalBetweenWavesPrice() { return Linear(baseIntervalBetweenWavesLevel, 10, 20); }
int32_t DataManager::baseWaveSkipperPrice() { return Linear(baseWaveSkipperLevel, 100, 100); }
// A flat price that does not look at baseSetSailLevel, so it stays the same after an upgrade.
int32_t DataManager::baseSetSailPrice() { return 10000; }
int32_t DataManager::miningSpeedPrice() { return Linear(miningSpeedLevel, 3, 2); }
int32_t DataManager::miningGoldRobotPrice() { return Linear(miningGoldRobotLevel, 10, 7); }
// The one price here that grows with the square of the level: 12, 15, 24, 39 for levels 0 to 3.
int32_t DataManager::miningDiamondRobotPrice() { return Square3Plus12(miningDiamondRobotLevel); }
int32_t DataManager::miningMovingSpeedPrice() { return Linear(miningMovingSpeedLevel, 15, 15); }
int32_t DataManager::miningMineralValuePrice() { return Linear(miningMineralValueLevel, 15, 20); }

namespace {

using D = DataManager;

// Adapts an integer formula to the float signature of StatEntry::value. The wrapped function is a
// template argument, so each instantiation is an ordinary function whose address fits in the
// table, with no captured state. Whole numbers above 2^24 may be rounded by the conversion.
template <int32_t (*Func)(int32_t)>
float AsFloat(int32_t level) {
    return float(Func(level));
}

}  // namespace

// The members a stat key owns: key + "Level", + "Unlocked", + "ValueFunc", + "Price".
struct DataManager::StatEntry {
    // A view, not a copy: the rows are filled from string literals, which live as long as the
    // program, so the view can be handed out freely.
    std::string_view key;
    // Null in the rows that only carry an unlock flag, so code walking the table has to test it
    // before use. The same goes for unlocked in the level rows.
    int32_t* level = nullptr;
    bool* unlocked = nullptr;
    // Null where a stat has no numeric value, as with baseDiamondsReset, baseSetSail and the
    // unlock rows. Stat then reports 0.
    float (*value)(int32_t) = nullptr;
    int32_t (*price)() = nullptr;
    // Used for prices that are constants instead of functions. A row fills either price or
    // priceField, and Stat::price looks at the function first.
    const int32_t* priceField = nullptr;
};

namespace {

using StatEntry = DataManager::StatEntry;

// The rows are positional, so the nullptr placeholders decide which field an address lands in:
// key, level, unlocked, value, price, priceField. A weapon row leaves level, value and price null
// and ends with the address of its constant. Row order is also the order StatKeys returns. A new
// level or flag needs a pair in kCountPairs or kFlagPairs as well, or CurrentGameData and
// ApplyGameData will not carry it.
const StatEntry kStats[] = {
        {"gunSpeed", &D::gunSpeedLevel, nullptr, &D::gunSpeedValueFunc, &D::gunSpeedPrice},
        {"gunDamage", &D::gunDamageLevel, nullptr, &D::gunDamageValueFunc, &D::gunDamagePrice},
        {"gunSplit", &D::gunSplitLevel, nullptr, &AsFloat<&D::gunSplitValueFunc>, &D::gunSplitPrice},
        {"gunRange", &D::gunRangeLevel, nullptr, &D::gunRangeValueFunc, &D::gunRangePrice},
        {"gunCount", &D::gunCountLevel, nullptr, &AsFloat<&D::gunCountValueFunc>, &D::gunCountPrice},
        {"gunPenetrate", &D::gunPenetrateLevel, nullptr, &AsFloat<&D::gunPenetrateValueFunc>, &D::gunPenetratePrice},
        {"gunCatapult", &D::gunCatapultLevel, nullptr, &AsFloat<&D::gunCatapultValueFunc>, &D::gunCatapultPrice},
        {"missileSpeed", &D::missileSpeedLevel, nullptr, &D::missileSpeedValueFunc, &D::missileSpeedPrice},
        {"missileDamage", &D::missileDamageLevel, nullptr, &AsFloat<&D::missileDamageValueFunc>, &D::missileDamagePrice},
        {"missileRadius", &D::missileRadiusLevel, nullptr, &D::missileRadiusValueFunc, &D::missileRadiusPrice},
        {"missileCount", &D::missileCountLevel, nullptr, &AsFloat<&D::missileCountValueFunc>, &D::missileCountPrice},
        {"laserCount", &D::laserCountLevel, nullptr, &AsFloat<&D::laserCountValueFunc>, &D::laserCountPrice},
        {"laserSpeed", &D::laserSpeedLevel, nullptr, &D::laserSpeedValueFunc, &D::laserSpeedPrice},
        {"laserLength", &D::laserLengthLevel, nullptr, &D::laserLengthValueFunc, &D::laserLengthPrice},
        {"laserDamage", &D::laserDamageLevel, nullptr, &D::laserDamageValueFunc, &D::laserDamagePrice},
        {"lightningSpeed", &D::lightningSpeedLevel, nullptr, &D::lightningSpeedValueFunc, &D::lightningSpeedPrice},
        {"lightningLength", &D::lightningLengthLevel, nullptr, &D::lightningLengthValueFunc, &D::lightningLengthPrice},
        {"lightningDamage", &D::lightningDamageLevel, nullptr, &D::lightningDamageValueFunc, &D::lightningDamagePrice},
        {"teslaTowerSpeed", &D::teslaTowerSpeedLevel, nullptr, &D::teslaTowerSpeedValueFunc, &D::teslaTowerSpeedPrice},
        {"teslaTowerLength", &D::teslaTowerLengthLevel, nullptr, &AsFloat<&D::teslaTowerLengthValueFunc>, &D::teslaTowerLengthPrice},
        {"teslaTowerDamage", &D::teslaTowerDamageLevel, nullptr, &D::teslaTowerDamageValueFunc, &D::teslaTowerDamagePrice},
        {"teslaTowerTriggerAgain", &D::teslaTowerTriggerAgainLevel, nullptr, &D::teslaTowerTriggerAgainValueFunc, &D::teslaTowerTriggerAgainPrice},
        {"baseLifeMax", &D::baseLifeMaxLevel, nullptr, &D::baseLifeMaxValueFunc, &D::baseLifeMaxPrice},
        {"baseLifeRestore", &D::baseLifeRestoreLevel, nullptr, &D::baseLifeRestoreValueFunc, &D::baseLifeRestorePrice},
        {"baseDiamondsReset", &D::baseDiamondsResetLevel, nullptr, nullptr, &D::baseDiamondsResetPrice},
        {"baseRelicChooseCount", &D::baseRelicChooseCountLevel, nullptr, &D::baseRelicChooseCountValueFunc, &D::baseRelicChooseCountPrice},
        {"baseDiamondKeepPercent", &D::baseDiamondKeepPercentLevel, nullptr, &D::baseDiamondKeepPercentValueFunc, &D::baseDiamondKeepPercentPrice},
        {"baseIntervalBetweenWaves", &D::baseIntervalBetweenWavesLevel, nullptr, &D::baseIntervalBetweenWavesValueFunc, &D::baseIntervalBetweenWavesPrice},
        {"baseWaveSkipper", &D::baseWaveSkipperLevel, nullptr, &D::baseWaveSkipperValueFunc, &D::baseWaveSkipperPrice},
        {"baseSetSail", &D::baseSetSailLevel, nullptr, nullptr, &D::baseSetSailPrice},
        {"miningSpeed", &D::miningSpeedLevel, nullptr, &D::miningSpeedValueFunc, &D::miningSpeedPrice},
        {"miningGoldRobot", &D::miningGoldRobotLevel, nullptr, &AsFloat<&D::miningGoldRobotValueFunc>, &D::miningGoldRobotPrice},
        {"miningDiamondRobot", &D::miningDiamondRobotLevel, nullptr, &AsFloat<&D::miningDiamondRobotValueFunc>, &D::miningDiamondRobotPrice},
        {"miningMovingSpeed", &D::miningMovingSpeedLevel, nullptr, &D::miningMovingSpeedValueFunc, &D::miningMovingSpeedPrice},
        {"miningMineralValue", &D::miningMineralValueLevel, nullptr, &D::miningMineralValueValueFunc, &D::miningMineralValuePrice},        {"weaponGun", nullptr, &D::weaponGunUnlocked, nullptr, nullptr, &D::weaponGunPrice},
        {"weaponLightning", nullptr, &D::weaponLightningUnlocked, nullptr, nullptr, &D::weaponLightningPrice},
        {"weaponMissile", nullptr, &D::weaponMissileUnlocked, nullptr, nullptr, &D::weaponMissilePrice},
        {"weaponLaser", nullptr, &D::weaponLaserUnlocked, nullptr, nullptr, &D::weaponLaserPrice},
        {"weaponTeslaTower", nullptr, &D::weaponTeslaTowerUnlocked, nullptr, nullptr, &D::weaponTeslaTowerPrice},
        {"miningIgnoreMonster", nullptr, &D::miningIgnoreMonsterUnlocked, nullptr, &D::miningIgnoreMonsterPrice},
};

// Resolves a key to its row, or to null if no row has exactly that text. The other by-key
// operations rest on this null result for their defaults.
const StatEntry* FindStat(std::string_view key) {
    // Built on the first call and reused afterwards; the language guarantees that this
    // initialisation runs once even if threads race to it. The map stores pointers into kStats,
    // which stay valid because the array is static and never resized. If two rows shared a key,
    // emplace would keep the earlier one.
    static const auto byKey = [] {
        std::unordered_map<std::string_view, const StatEntry*> map;
        for (const StatEntry& entry : kStats) map.emplace(entry.key, &entry);
        return map;
    }();
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
}

// The binding pairs between the player record and the registry; names and order differ.
struct CountPair {
    // A pointer to member names a slot in any GameData object, while field is the address of one
    // static variable. Together they let the same pair be used for reading a record and for
    // filling one.
    int32_t GameData::*member;
    int32_t* field;
};
struct FlagPair {
    bool GameData::*member;
    bool* field;
};

// Flags are kept apart from the counts because they are copied as they are, with no range to
// enforce. The member for miningIgnoreMonsterUnlocked goes by another name in the record,
// miningIgnoreMonsterPermanent.
constexpr FlagPair kFlagPairs[] = {
        {&GameData::weaponGunUnlocked, &D::weaponGunUnlocked},
        {&GameData::weaponMissileUnlocked, &D::weaponMissileUnlocked},
        {&GameData::weaponLaserUnlocked, &D::weaponLaserUnlocked},
        {&GameData::weaponLightningUnlocked, &D::weaponLightningUnlocked},
        {&GameData::weaponTeslaTowerUnlocked, &D::weaponTeslaTowerUnlocked},
        {&GameData::miningIgnoreMonsterPermanent, &D::miningIgnoreMonsterUnlocked},
};

// Every level field in kStats has a pair here. The two diamond counts have a pair but no kStats
// row, and ApplyGameData uses that difference to choose their range. Check both sides when
// editing, since the names do not always match: gunNumLevelPermanent belongs to gunCountLevel.
constexpr CountPair kCountPairs[] = {
        {&GameData::motherShipDiamondCount, &D::motherShipDiamondCount},
        {&GameData::diamondsInventoryCount, &D::diamondsInventoryCount},
        {&GameData::gunSpeedLevelPermanent, &D::gunSpeedLevel},
        {&GameData::gunDamageLevelPermanent, &D::gunDamageLevel},
        {&GameData::gunSplitLevelPermanent, &D::gunSplitLevel},
        {&GameData::gunRangeLevelPermanent, &D::gunRangeLevel},
        {&GameData::gunNumLevelPermanent, &D::gunCountLevel},
        {&GameData::gunPenetrateLevelPermanent, &D::gunPenetrateLevel},
        {&GameData::gunCatapultLevelPermanent, &D::gunCatapultLevel},
        {&GameData::missileSpeedLevelPermanent, &D::missileSpeedLevel},
        {&GameData::missileDamageLevelPermanent, &D::missileDamageLevel},
        {&GameData::missileRadiusLevelPermanent, &D::missileRadiusLevel},
        {&GameData::missileCountLevelPermanent, &D::missileCountLevel},
        {&GameData::lightningSpeedLevelPermanent, &D::lightningSpeedLevel},
        {&GameData::lightningLengthLevelPermanent, &D::lightningLengthLevel},
        {&GameData::lightningDamageLevelPermanent, &D::lightningDamageLevel},
        {&GameData::laserCountLevelPermanent, &D::laserCountLevel},
        {&GameData::laserSpeedLevelPermanent, &D::laserSpeedLevel},
        {&GameData::laserDamageLevelPermanent, &D::laserDamageLevel},
        {&GameData::laserLengthLevelPermanent, &D::laserLengthLevel},
        {&GameData::teslaTowerSpeedLevelPermanent, &D::teslaTowerSpeedLevel},
        {&GameData::teslaTowerLengthLevelPermanent, &D::teslaTowerLengthLevel},
        {&GameData::teslaTowerDamageLevelPermanent, &D::teslaTowerDamageLevel},
        {&GameData::teslaTowerTriggerAgainLevelPermanent, &D::teslaTowerTriggerAgainLevel},
        {&GameData::miningSpeedLevelPermanent, &D::miningSpeedLevel},
        {&GameData::miningGoldRobotLevelPermanent, &D::miningGoldRobotLevel},
        {&GameData::miningDiamonRobotLevelPermanent, &D::miningDiamondRobotLevel},
        {&GameData::miningMovingSpeedLevelPermanent, &D::miningMovingSpeedLevel},
        {&GameData::miningMineralValueLevelPermanent, &D::miningMineralValueLevel},
        {&GameData::baseLifeMaxLevelPermanent, &D::baseLifeMaxLevel},
        {&GameData::baseLifeRestoreLevelPermanent, &D::baseLifeRestoreLevel},
        {&GameData::baseDiamondsResetLevelPermanent, &D::baseDiamondsResetLevel},
        {&GameData::baseRelicChooseCountLevelPermanent, &D::baseRelicChooseCountLevel},
        {&GameData::baseDiamondKeepPercentLevelPermanent, &D::baseDiamondKeepPercentLevel},
        {&GameData::baseIntervalBetweenWavesLevelPermanent, &D::baseIntervalBetweenWavesLevel},
        {&GameData::baseWaveSkipperLevelPermanent, &D::baseWaveSkipperLevel},
        {&GameData::baseSetSailLevelPermanent, &D::baseSetSailLevel},
};

}  // namespace

// The initialisers for level_ and unlocked_ read entry_, which works because members are
// initialised in declaration order and entry_ is declared first in the class. Moving it below them
// would make both read an uninitialised pointer.
DataManager::Stat::Stat(std::string_view key)
    : entry_(FindStat(key)), level_(entry_ ? entry_->level : nullptr), unlocked_(entry_ ? entry_->unlocked : nullptr) {}

// Evaluates the formula at the level held right now, so a Stat kept for a long time still follows
// upgrades, loads and resets.
float DataManager::Stat::currentValue() const { return entry_ && entry_->value ? entry_->value(level()) : 0.0f; }

// Previews the value one level up without changing the level. For gunRange at level 2,
// currentValue is about 4.6 and this is about 4.9. At the highest int32_t the saturating add stays
// put, so both return the same value.
float DataManager::Stat::nextValue() const {
    return entry_ && entry_->value ? entry_->value(SaturatingAdd(level(), 1)) : 0.0f;
}

// Examples of the two sources: gunCount at level 2 calls its function and gets 30 * 2 + 30 = 90,
// while weaponLaser reads its constant, 100.
int32_t DataManager::Stat::price() const {
    if (!entry_) return 0;
    if (entry_->price) return entry_->price();
    return entry_->priceField ? *entry_->priceField : 0;
}

// Can be const because it writes through pointers to the registry's static fields and leaves the
// Stat itself alone. It neither consults LevelMax nor takes payment. Upgrading an unlock stat a
// second time leaves its flag true.
void DataManager::Stat::Upgrade() const {
    if (level_) *level_ = SaturatingAdd(*level_, 1);
    if (unlocked_) *unlocked_ = true;
}

// Each by-key call builds a temporary Stat and so pays for one hash lookup. The fallbacks for
// unknown keys therefore live in Stat alone.
int32_t DataManager::getLevelByString(std::string_view key) { return Stat(key).level(); }
float DataManager::getCurrentValueByString(std::string_view key) { return Stat(key).currentValue(); }
float DataManager::getNextValueByString(std::string_view key) { return Stat(key).nextValue(); }
int32_t DataManager::getPriceByString(std::string_view key) { return Stat(key).price(); }
void DataManager::UpgradeLevel(std::string_view key) { Stat(key).Upgrade(); }
bool DataManager::getWeaponUnlockedStateByString(std::string_view key) { return Stat(key).unlocked(); }

// The pointer refers to a static field, so it never dangles and writes through it are seen by
// every Stat and price at once. It is null for unlock-only keys such as weaponGun as well as for
// unknown ones.
int32_t* DataManager::LevelField(std::string_view key) {
    const StatEntry* stat = FindStat(key);
    return stat ? stat->level : nullptr;
}

// Null for a level stat such as gunSpeed, where Stat::unlocked would answer true. Callers can thus
// tell a missing flag from one that is set.
bool* DataManager::UnlockField(std::string_view key) {
    const StatEntry* stat = FindStat(key);
    return stat ? stat->unlocked : nullptr;
}

void DataManager::LoadData() {
    if (const auto data = SaveSystem::LoadGameData()) ApplyGameData(*data);
}

// Differs from LoadData only when there is no record: with gunSpeedLevel at 3 and nothing saved,
// LoadData leaves it at 3 and this sets it back to 0.
void DataManager::LoadSavedOrStartData() {
    if (const auto data = SaveSystem::LoadGameData())
        ApplyGameData(*data);
    else
        ResetStaticState();
}

void DataManager::SaveData() { SaveSystem::SaveGameData(); }

// The reset has to come before the save; in the other order the old progress would be written and
// come back on the next load.
void DataManager::ResetData() {
    ResetStaticState();
    SaveSystem::SaveGameData();
}

// Walks the table, so a new row is covered without a change here. The diamond counts have no row
// and keep their values; ResetStaticState clears them.
void DataManager::ResetTest() {
    for (const StatEntry& stat : kStats) {
        if (stat.level) *stat.level = 0;
        if (stat.unlocked) *stat.unlocked = false;
    }
}

void DataManager::ResetStaticState() {
    ResetTest();
    // Has to follow ResetTest, which has just switched this flag off along with the others.
    weaponGunUnlocked = true;
    motherShipDiamondCount = 0;
    diamondsInventoryCount = 0;
}

// Copies the live fields into a fresh record as they stand, with no clamping. A GameData member
// that appears in neither pair table is not filled here.
GameData DataManager::CurrentGameData() {
    GameData data;
    for (const auto& pair : kCountPairs) data.*pair.member = *pair.field;
    for (const auto& pair : kFlagPairs) data.*pair.member = *pair.field;
    return data;
}

// Returns a new vector on each call, but its views point at the table's literals and remain usable
// after the vector is gone.
std::vector<std::string_view> DataManager::StatKeys() {
    std::vector<std::string_view> keys;
    for (const StatEntry& stat : kStats) keys.push_back(stat.key);
    return keys;
}

namespace {
// Owns its key strings, so the view passed to SetLevelMax may expire after the call. The reset
// functions leave this map alone: maxima describe what is sold, not progress.
std::unordered_map<std::string, int32_t> levelMaxima;

// Finds the name under which the record format lists an integer member, by comparing member
// pointers in a linear scan. Entries holding another field type yield null from get_if and are
// skipped. ApplyGameData needs this name for the counts, which have no stat key to go by.
std::string_view MemberName(int32_t GameData::*member) {
    for (const auto& stored : RecordFormat<GameData>::members)
        if (const auto* field = std::get_if<int32_t GameData::*>(&stored.field); field && *field == member) return stored.name;
    return {};
}

// The stat key whose level a registry field holds; empty for the diamond counts.
std::string_view KeyOfLevel(const int32_t* field) {
    // The field must not be null. Unlock rows have a null level, so a null argument would match
    // the first of them and return weaponGun.
    for (const StatEntry& stat : kStats)
        if (stat.level == field) return stat.key;
    return {};
}
}  // namespace

// A second call for the same key replaces the first. Only later calls to ApplyGameData feel the
// new maximum; a level already in the registry is not adjusted.
void DataManager::SetLevelMax(std::string_view key, int32_t levelMax) { levelMaxima[std::string(key)] = levelMax; }

// Uses find, not operator[], because the latter would insert a 0 for an unregistered key and every
// later query would then see a maximum of 0.
int32_t DataManager::LevelMax(std::string_view key) {
    const auto found = levelMaxima.find(std::string(key));
    return found == levelMaxima.end() ? kUnsoldLevelMax : found->second;
}

// Overwrites every paired field, so nothing of the earlier state survives in them.
void DataManager::ApplyGameData(const GameData& data) {
    LoadClamp clamp(SaveSystem::kPlayerFile.substr(1));
    for (const auto& pair : kCountPairs) {
        const std::string_view key = KeyOfLevel(pair.field);
        const int32_t saved = data.*pair.member;
        // An empty key marks a diamond count: its upper bound is the type's own limit, so only a
        // negative value is changed. A level is bounded by its stat's maximum. With a maximum of
        // 20 registered for gunSpeed, a saved 5000 becomes 20; with none registered it becomes
        // 1000, and a saved -4 becomes 0 either way.
        if (key.empty())
            *pair.field = clamp.Int(MemberName(pair.member), saved, 0, std::numeric_limits<int32_t>::max());
        else
            *pair.field = clamp.Int(key, saved, 0, LevelMax(key));
    }
    for (const auto& pair : kFlagPairs) *pair.field = data.*pair.member;
}

}  // namespace df
