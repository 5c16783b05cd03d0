// The upgrade stat registry: for every stat its level, value formula and price, the weapon
// unlock flags and prices, the saved diamond counts, and the load, save and wipe of progress.
// Everything is process-wide state; the by-key operations answer any stat key (see kStats).
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "progression/SaveRecords.h"

namespace df {

class DataManager : public Component {
public:
    // Published when the scene creates the registry. Every operation is static, so calls
    // through instance and through the class agree.
    static inline DataManager* instance = nullptr;
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // Saved copies only; the wallet holds the live counts.
    static inline int32_t motherShipDiamondCount = 0;
    static inline int32_t diamondsInventoryCount = 0;

    static inline bool weaponGunUnlocked = true;
    static inline bool weaponMissileUnlocked = false;
    static inline bool weaponLaserUnlocked = false;
    static inline bool weaponLightningUnlocked = false;
    static inline bool weaponTeslaTowerUnlocked = false;
    static inline bool miningIgnoreMonsterUnlocked = false;

    // Levels have no upper bound here; each upgrade node has its own levelMax.
    static inline int32_t gunSpeedLevel = 0;
    static inline int32_t gunDamageLevel = 0;
    static inline int32_t gunSplitLevel = 0;
    static inline int32_t gunRangeLevel = 0;
    static inline int32_t gunCountLevel = 0;
    static inline int32_t gunPenetrateLevel = 0;
    static inline int32_t gunCatapultLevel = 0;
    static inline int32_t missileSpeedLevel = 0;
    static inline int32_t missileDamageLevel = 0;
    static inline int32_t missileRadiusLevel = 0;
    static inline int32_t missileCountLevel = 0;
    static inline int32_t laserCountLevel = 0;
    static inline int32_t laserSpeedLevel = 0;
    static inline int32_t laserLengthLevel = 0;
    static inline int32_t laserDamageLevel = 0;
    static inline int32_t lightningSpeedLevel = 0;
    static inline int32_t lightningLengthLevel = 0;
    static inline int32_t lightningDamageLevel = 0;
    static inline int32_t teslaTowerSpeedLevel = 0;
    static inline int32_t teslaTowerLengthLevel = 0;
    static inline int32_t teslaTowerDamageLevel = 0;
    static inline int32_t teslaTowerTriggerAgainLevel = 0;
    static inline int32_t baseLifeMaxLevel = 0;
    static inline int32_t baseLifeRestoreLevel = 0;
    static inline int32_t baseDiamondsResetLevel = 0;
    static inline int32_t baseRelicChooseCountLevel = 0;
    static inline int32_t baseDiamondKeepPercentLevel = 0;
    static inline int32_t baseIntervalBetweenWavesLevel = 0;
    static inline int32_t baseWaveSkipperLevel = 0;
    static inline int32_t baseSetSailLevel = 0;
    static inline int32_t miningSpeedLevel = 0;
    static inline int32_t miningGoldRobotLevel = 0;
    static inline int32_t miningDiamondRobotLevel = 0;
    static inline int32_t miningMovingSpeedLevel = 0;
    static inline int32_t miningMineralValueLevel = 0;
    static constexpr int32_t weaponGunPrice = 10;
    static constexpr int32_t weaponLightningPrice = 20;
    static constexpr int32_t weaponMissilePrice = 50;
    static constexpr int32_t weaponLaserPrice = 100;
    static constexpr int32_t weaponTeslaTowerPrice = 160;
    static int32_t miningIgnoreMonsterPrice() { return 200; }

    // Value formulas of a level; integer ones clamp at the 32-bit limits.
    static float gunSpeedValueFunc(int32_t level);
    static float gunDamageValueFunc(int32_t level);
    static int32_t gunSplitValueFunc(int32_t level);
    static float gunRangeValueFunc(int32_t level);
    static int32_t gunCountValueFunc(int32_t level);
    static int32_t gunPenetrateValueFunc(int32_t level);
    static int32_t gunCatapultValueFunc(int32_t level);
    static float missileSpeedValueFunc(int32_t level);
    static int32_t missileDamageValueFunc(int32_t level);
    static float missileRadiusValueFunc(int32_t level);
    static int32_t missileCountValueFunc(int32_t level);
    static int32_t laserCountValueFunc(int32_t level);
    static float laserSpeedValueFunc(int32_t level);
    static float laserLengthValueFunc(int32_t level);
    static float laserDamageValueFunc(int32_t level);
    static float lightningSpeedValueFunc(int32_t level);
    static float lightningLengthValueFunc(int32_t level);
    static float lightningDamageValueFunc(int32_t level);
    static float teslaTowerSpeedValueFunc(int32_t level);
    static int32_t teslaTowerLengthValueFunc(int32_t level);
    static float teslaTowerDamageValueFunc(int32_t level);
    static float teslaTowerTriggerAgainValueFunc(int32_t level);
    static float baseLifeMaxValueFunc(int32_t level);
    static float baseLifeRestoreValueFunc(int32_t level);
    static float baseRelicChooseCountValueFunc(int32_t level);
    static float baseDiamondKeepPercentValueFunc(int32_t level);
    static float baseIntervalBetweenWavesValueFunc(int32_t level);
    static float baseWaveSkipperValueFunc(int32_t level);
    static float miningSpeedValueFunc(int32_t level);
    static int32_t miningGoldRobotValueFunc(int32_t level);
    static int32_t miningDiamondRobotValueFunc(int32_t level);
    static float miningMovingSpeedValueFunc(int32_t level);
    static float miningMineralValueValueFunc(int32_t level);
    // Price of the next level, from the current one.
    static int32_t gunSpeedPrice();
    static int32_t gunDamagePrice();
    static int32_t gunSplitPrice();
    static int32_t gunRangePrice();
    static int32_t gunCountPrice();
    static int32_t gunPenetratePrice();
    static int32_t gunCatapultPrice();
    static int32_t missileSpeedPrice();
    static int32_t missileDamagePrice();
    static int32_t missileRadiusPrice();
    static int32_t missileCountPrice();
    static int32_t laserCountPrice();
    static int32_t laserSpeedPrice();
    static int32_t laserLengthPrice();
    static int32_t laserDamagePrice();
    static int32_t lightningSpeedPrice();
    static int32_t lightningLengthPrice();
    static int32_t lightningDamagePrice();
    static int32_t teslaTowerSpeedPrice();
    static int32_t teslaTowerLengthPrice();
    static int32_t teslaTowerDamagePrice();
    static int32_t teslaTowerTriggerAgainPrice();
    static int32_t baseLifeMaxPrice();
    static int32_t baseLifeRestorePrice();
    static int32_t baseDiamondsResetPrice();
    static int32_t baseRelicChooseCountPrice();
    static int32_t baseDiamondKeepPercentPrice();
    static int32_t baseIntervalBetweenWavesPrice();
    static int32_t baseWaveSkipperPrice();
    static int32_t baseSetSailPrice();
    static int32_t miningSpeedPrice();
    static int32_t miningGoldRobotPrice();
    static int32_t miningDiamondRobotPrice();
    static int32_t miningMovingSpeedPrice();
    static int32_t miningMineralValuePrice();
    static float gunRangeValueCurrent() { return gunRangeValueFunc(gunRangeLevel); }

    struct StatEntry;
    // A stat key looked up once, for values read every step or every frame: no string, no hash.
    // The answers are the by-key operations' (an unknown key reads as they say below).
    class Stat {
    public:
        Stat() = default;
        explicit Stat(std::string_view key);
        int32_t level() const { return level_ ? *level_ : 0; }
        float currentValue() const;
        float nextValue() const;
        int32_t price() const;
        bool unlocked() const { return unlocked_ ? *unlocked_ : true; }
        void Upgrade() const;

    private:
        const StatEntry* entry_ = nullptr;
        // The entry's fields, read inline: the tree and the bot read them for every node each step.
        int32_t* level_ = nullptr;
        bool* unlocked_ = nullptr;
    };

    // By stat key (exact, case-sensitive). A key without the member asked for reads as
    // level 0, value 0, price 0 and unlocked; UpgradeLevel then does nothing.
    static int32_t getLevelByString(std::string_view key);
    static float getCurrentValueByString(std::string_view key);
    static float getNextValueByString(std::string_view key);
    static int32_t getPriceByString(std::string_view key);
    static void UpgradeLevel(std::string_view key);
    static bool getWeaponUnlockedStateByString(std::string_view key);
    // The live level and unlock flag of a key, or none: for records that keep them by name.
    static int32_t* LevelField(std::string_view key);
    static bool* UnlockField(std::string_view key);

    // Replaces levels, flags and counts with the saved record; without one nothing changes.
    static void LoadData();
    // The saved state, or the start state while nothing has been saved yet: what the live levels
    // go back to when a round's gold purchases are dropped, also after a first round.
    static void LoadSavedOrStartData();
    static void SaveData();
    // Wipes the progress and writes the wiped state at once.
    static void ResetData();
    // Every level 0 and every flag off, the gun's included.
    static void ResetTest();
    // The state at program start (all levels 0, only the gun unlocked, no diamonds); not saved.
    static void ResetStaticState();

    // The player record and the registry map member to field by the same pairs both ways. Applying
    // a record clamps every level to 0..its stat's LevelMax and refuses negative counts, with a log line.
    static GameData CurrentGameData();
    static void ApplyGameData(const GameData& data);
    // The highest level sold for a stat, as the upgrade tree says; the scene sets them before any load.
    // A stat the tree does not sell keeps kUnsoldLevelMax, which still keeps every formula finite.
    static void SetLevelMax(std::string_view key, int32_t levelMax);
    static int32_t LevelMax(std::string_view key);
    static constexpr int32_t kUnsoldLevelMax = 1000;
    // Every stat key the by-key operations answer, in table order.
    static std::vector<std::string_view> StatKeys();
};

}  // namespace df
