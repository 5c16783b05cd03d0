// The three records kept between sessions, and the member list each file stores, in file order.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace df {

// Player progress: the registry's saved diamond counts, unlock flags and levels.
struct GameData {
    int32_t motherShipDiamondCount = 0;
    int32_t diamondsInventoryCount = 0;
    bool weaponGunUnlocked = false;
    bool weaponMissileUnlocked = false;
    bool weaponLaserUnlocked = false;
    bool weaponLightningUnlocked = false;
    bool weaponTeslaTowerUnlocked = false;
    bool miningIgnoreMonsterPermanent = false;
    int32_t gunSpeedLevelPermanent = 0;
    int32_t gunDamageLevelPermanent = 0;
    int32_t gunSplitLevelPermanent = 0;
    int32_t gunRangeLevelPermanent = 0;
    int32_t gunNumLevelPermanent = 0;
    int32_t gunPenetrateLevelPermanent = 0;
    int32_t gunCatapultLevelPermanent = 0;
    int32_t missileSpeedLevelPermanent = 0;
    int32_t missileDamageLevelPermanent = 0;
    int32_t missileRadiusLevelPermanent = 0;
    int32_t missileCountLevelPermanent = 0;
    int32_t lightningSpeedLevelPermanent = 0;
    int32_t lightningLengthLevelPermanent = 0;
    int32_t lightningDamageLevelPermanent = 0;
    int32_t laserCountLevelPermanent = 0;
    int32_t laserSpeedLevelPermanent = 0;
    int32_t laserDamageLevelPermanent = 0;
    int32_t laserLengthLevelPermanent = 0;
    int32_t teslaTowerSpeedLevelPermanent = 0;
    int32_t teslaTowerLengthLevelPermanent = 0;
    int32_t teslaTowerDamageLevelPermanent = 0;
    int32_t teslaTowerTriggerAgainLevelPermanent = 0;
    int32_t miningSpeedLevelPermanent = 0;
    int32_t miningGoldRobotLevelPermanent = 0;
    int32_t miningDiamonRobotLevelPermanent = 0;
    int32_t miningMovingSpeedLevelPermanent = 0;
    int32_t miningMineralValueLevelPermanent = 0;
    int32_t baseLifeMaxLevelPermanent = 0;
    int32_t baseLifeRestoreLevelPermanent = 0;
    int32_t baseDiamondsResetLevelPermanent = 0;
    int32_t baseRelicChooseCountLevelPermanent = 0;
    int32_t baseDiamondKeepPercentLevelPermanent = 0;
    int32_t baseIntervalBetweenWavesLevelPermanent = 0;
    int32_t baseWaveSkipperLevelPermanent = 0;
    int32_t baseSetSailLevelPermanent = 0;
    bool operator==(const GameData&) const = default;
};

// One-time events already shown.
struct HistroryData {
    bool openingAnimationShowed = false;
    bool tipUpgradeWithDiamondShowed = false;
    bool tipUpgradeWithGoldShowed = false;
    bool tipLunchShipShowed = false;
    bool tipChangeGameSpeedShowed = false;
    bool tipSkipAnimationShowed = false;

    bool operator==(const HistroryData&) const = default;
};

struct OptionsData {
    bool bgmOn = false;
    bool damageValueTextOn = false;
    bool effectOn = false;
    bool camShakeOn = false;
    float audioVolumeValue = 0;
    float viewRangeValue = 0;
    int32_t languageIndex = 0;

    bool operator==(const OptionsData&) const = default;
};

// A stored member: its name in the file and the field it fills.
template <class Record>
struct RecordMember {
    std::string_view name;
    std::variant<bool Record::*, int32_t Record::*, float Record::*> field;
};

// Class name and members, in the order the file lists them.
template <class Record>
struct RecordFormat;

#define DF_RECORD_MEMBER(Record, member) RecordMember<Record>{#member, &Record::member}

template <>
struct RecordFormat<GameData> {
    static constexpr std::string_view className = "GameData";
    static constexpr std::array<RecordMember<GameData>, 43> members = {
        DF_RECORD_MEMBER(GameData, motherShipDiamondCount),
        DF_RECORD_MEMBER(GameData, diamondsInventoryCount),
        DF_RECORD_MEMBER(GameData, weaponGunUnlocked),
        DF_RECORD_MEMBER(GameData, weaponMissileUnlocked),
        DF_RECORD_MEMBER(GameData, weaponLaserUnlocked),
        DF_RECORD_MEMBER(GameData, weaponLightningUnlocked),
        DF_RECORD_MEMBER(GameData, weaponTeslaTowerUnlocked),
        DF_RECORD_MEMBER(GameData, miningIgnoreMonsterPermanent),
        DF_RECORD_MEMBER(GameData, gunSpeedLevelPermanent),
        DF_RECORD_MEMBER(GameData, gunDamageLevelPermanent),
        DF_RECORD_MEMBER(GameData, gunSplitLevelPermanent),
        DF_RECORD_MEMBER(GameData, gunRangeLevelPermanent),
        DF_RECORD_MEMBER(GameData, gunNumLevelPermanent),
        DF_RECORD_MEMBER(GameData, gunPenetrateLevelPermanent),
        DF_RECORD_MEMBER(GameData, gunCatapultLevelPermanent),
        DF_RECORD_MEMBER(GameData, missileSpeedLevelPermanent),
        DF_RECORD_MEMBER(GameData, missileDamageLevelPermanent),
        DF_RECORD_MEMBER(GameData, missileRadiusLevelPermanent),
        DF_RECORD_MEMBER(GameData, missileCountLevelPermanent),
        DF_RECORD_MEMBER(GameData, lightningSpeedLevelPermanent),
        DF_RECORD_MEMBER(GameData, lightningLengthLevelPermanent),
        DF_RECORD_MEMBER(GameData, lightningDamageLevelPermanent),
        DF_RECORD_MEMBER(GameData, laserCountLevelPermanent),
        DF_RECORD_MEMBER(GameData, laserSpeedLevelPermanent),
        DF_RECORD_MEMBER(GameData, laserDamageLevelPermanent),
        DF_RECORD_MEMBER(GameData, laserLengthLevelPermanent),
        DF_RECORD_MEMBER(GameData, teslaTowerSpeedLevelPermanent),
        DF_RECORD_MEMBER(GameData, teslaTowerLengthLevelPermanent),
        DF_RECORD_MEMBER(GameData, teslaTowerDamageLevelPermanent),
        DF_RECORD_MEMBER(GameData, teslaTowerTriggerAgainLevelPermanent),
        DF_RECORD_MEMBER(GameData, miningSpeedLevelPermanent),
        DF_RECORD_MEMBER(GameData, miningGoldRobotLevelPermanent),
        DF_RECORD_MEMBER(GameData, miningDiamonRobotLevelPermanent),
        DF_RECORD_MEMBER(GameData, miningMovingSpeedLevelPermanent),
        DF_RECORD_MEMBER(GameData, miningMineralValueLevelPermanent),
        DF_RECORD_MEMBER(GameData, baseLifeMaxLevelPermanent),
        DF_RECORD_MEMBER(GameData, baseLifeRestoreLevelPermanent),
        DF_RECORD_MEMBER(GameData, baseDiamondsResetLevelPermanent),
        DF_RECORD_MEMBER(GameData, baseRelicChooseCountLevelPermanent),
        DF_RECORD_MEMBER(GameData, baseDiamondKeepPercentLevelPermanent),
        DF_RECORD_MEMBER(GameData, baseIntervalBetweenWavesLevelPermanent),
        DF_RECORD_MEMBER(GameData, baseWaveSkipperLevelPermanent),
        DF_RECORD_MEMBER(GameData, baseSetSailLevelPermanent),    };
};

template <>
struct RecordFormat<HistroryData> {
    static constexpr std::string_view className = "HistroryData";
    static constexpr std::array<RecordMember<HistroryData>, 6> members = {
        DF_RECORD_MEMBER(HistroryData, openingAnimationShowed),
        DF_RECORD_MEMBER(HistroryData, tipUpgradeWithDiamondShowed),
        DF_RECORD_MEMBER(HistroryData, tipUpgradeWithGoldShowed),
        DF_RECORD_MEMBER(HistroryData, tipLunchShipShowed),
        DF_RECORD_MEMBER(HistroryData, tipChangeGameSpeedShowed),
        DF_RECORD_MEMBER(HistroryData, tipSkipAnimationShowed),
    };
};

template <>
struct RecordFormat<OptionsData> {
    static constexpr std::string_view className = "OptionsData";
    static constexpr std::array<RecordMember<OptionsData>, 7> members = {
        DF_RECORD_MEMBER(OptionsData, bgmOn),
        DF_RECORD_MEMBER(OptionsData, damageValueTextOn),
        DF_RECORD_MEMBER(OptionsData, effectOn),
        DF_RECORD_MEMBER(OptionsData, camShakeOn),
        DF_RECORD_MEMBER(OptionsData, audioVolumeValue),
        DF_RECORD_MEMBER(OptionsData, viewRangeValue),
        DF_RECORD_MEMBER(OptionsData, languageIndex),
    };
};

#undef DF_RECORD_MEMBER

}  // namespace df
