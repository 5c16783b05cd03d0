// The records kept between sessions, and the member list each file stores, in file order.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace df {

// Player progress: the registry's saved diamond counts, unlock flags and levels.
struct GameData {
    // Field names here double as the member names in the file, so renaming one changes the format:
    // DecodeRecord refuses a file holding a name it does not know. The initial values matter only
    // for a record built in code, since a successful decode fills every listed member.
    int32_t motherShipDiamondCount = 0;
    int32_t diamondsInventoryCount = 0;
    // A bool is one byte in the file and must be 0 or 1; another value refuses the whole record
    // instead of counting as true.
    bool weaponGunUnlocked = false;
    bool weaponMissileUnlocked = false;
    bool weaponLaserUnlocked = false;
    bool weaponLightningUnlocked = false;
    bool weaponTeslaTowerUnlocked = false;
    bool miningIgnoreMonsterPermanent = false;
    // Decoding checks a level's type but not its range, so negative numbers load as they stand.
    int32_t gunSpeedLevelPermanent = 0;
    int32_t gunDamageLevelPermanent = 0;
    int32_t gunSplitLevelPermanent = 0;
    int32_t gunRangeLevelPermanent = 0;
    // RoundData has gunCountLevel and no gunNumLevel, so dropping "Permanent" from a name does not
    // always give the field's name there.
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
    // Damage comes before length here and after it in RoundData; copy between the two records by
    // name, not by position.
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
    // This spelling is part of the file format, because the macro turns the identifier into the
    // stored name. Renaming the field needs an explicit RecordMember entry that keeps the old
    // string, as tipLaunchShipShowed has.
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
    // Covers fields added later without upkeep, which the member list further down does not.
    bool operator==(const GameData&) const = default;
};

// One-time events already shown.
struct HistoryData {
    // False means not yet shown, so a default record has every event still to come.
    bool openingAnimationShowed = false;
    bool tipUpgradeWithDiamondShowed = false;
    bool tipUpgradeWithGoldShowed = false;
    // The one field of this record whose stored name differs; its table entry spells out the
    // string.
    bool tipLaunchShipShowed = false;
    bool tipChangeGameSpeedShowed = false;
    bool tipSkipAnimationShowed = false;

    bool operator==(const HistoryData&) const = default;
};

// The player's settings. A default record has every switch off and both floats at 0, so other
// starting values must be set by whoever creates it.
struct OptionsData {
    bool bgmOn = false;
    bool damageValueTextOn = false;
    bool effectOn = false;
    bool camShakeOn = false;
    // Both floats must be finite to load. No range is checked, so 7.5 would come back as 7.5.
    float audioVolumeValue = 0;
    float viewRangeValue = 0;
    // Decodes to any 32-bit value, -1 included; the record does not know how many languages there
    // are.
    int32_t languageIndex = 0;

    // Floats compare exactly: 0.5 and 0.5000001 make two records different.
    bool operator==(const OptionsData&) const = default;
};

// The round in progress, written at its start, at every wave's start and at a quit between waves;
// after the round it stays, marked shipReturning, until its carried diamonds are saved. Levels,
// unlocks and relic counters carry the names of their live fields; diamondsInventoryCount is the
// saved delivery total it was written against, so a record older than the player file is known.
struct RoundData {
    bool shipReturning = false;
    // A separate copy from the GameData field of the same name; decoding one record never updates
    // the other.
    int32_t diamondsInventoryCount = 0;
    int32_t waveIndex = 0;  // the wave about to be played, within its cycle
    // Starts at 1 where waveIndex starts at 0, so arithmetic that mixes the two has to allow for
    // the different bases.
    int32_t roundIndex = 1;
    int32_t coinCount = 0;
    int32_t diamondCount = 0;
    // The only float in this record. A NaN or infinity here makes the decoder refuse the whole
    // round, not just this field.
    float lifeCurrent = 0;
    int32_t thisGameSpeedState = 0;
    // Nothing in the record ties a level to its GameData counterpart. An upgrade kept in both
    // places needs a field and a table entry in each.
    int32_t gunSpeedLevel = 0;
    int32_t gunDamageLevel = 0;
    int32_t gunSplitLevel = 0;
    int32_t gunRangeLevel = 0;
    int32_t gunCountLevel = 0;
    int32_t gunPenetrateLevel = 0;
    int32_t gunCatapultLevel = 0;
    int32_t missileSpeedLevel = 0;
    int32_t missileDamageLevel = 0;
    int32_t missileRadiusLevel = 0;
    int32_t missileCountLevel = 0;
    int32_t laserCountLevel = 0;
    int32_t laserSpeedLevel = 0;
    int32_t laserLengthLevel = 0;
    int32_t laserDamageLevel = 0;
    int32_t lightningSpeedLevel = 0;
    int32_t lightningLengthLevel = 0;
    int32_t lightningDamageLevel = 0;
    int32_t teslaTowerSpeedLevel = 0;
    int32_t teslaTowerLengthLevel = 0;
    int32_t teslaTowerDamageLevel = 0;
    int32_t teslaTowerTriggerAgainLevel = 0;
    int32_t baseLifeMaxLevel = 0;
    int32_t baseLifeRestoreLevel = 0;
    int32_t baseDiamondsResetLevel = 0;
    int32_t baseRelicChooseCountLevel = 0;
    int32_t baseDiamondKeepPercentLevel = 0;
    int32_t baseIntervalBetweenWavesLevel = 0;
    int32_t baseWaveSkipperLevel = 0;
    int32_t baseSetSailLevel = 0;
    int32_t miningSpeedLevel = 0;
    int32_t miningGoldRobotLevel = 0;
    // Spelled differently from the GameData field, so the names in the two files differ as well.
    int32_t miningDiamondRobotLevel = 0;
    int32_t miningMovingSpeedLevel = 0;
    int32_t miningMineralValueLevel = 0;
    // Lightning comes second here but fourth in GameData. As they are all bools, assigning one set
    // to the other by position would compile and mix up the weapons.
    bool weaponGunUnlocked = false;
    bool weaponLightningUnlocked = false;
    bool weaponMissileUnlocked = false;
    bool weaponLaserUnlocked = false;
    bool weaponTeslaTowerUnlocked = false;
    bool miningIgnoreMonsterUnlocked = false;
    // A counter added to the struct alone still compiles, but it is never written and comes back
    // as 0 after a load; it needs a table entry too.
    int32_t anchorCount = 0;
    int32_t bronzeScalesCount = 0;
    int32_t energyShieldCount = 0;
    int32_t goldBulletCount = 0;
    int32_t hammerCount = 0;
    int32_t hourglassCount = 0;
    int32_t moreMonsterValueCount = 0;
    int32_t mushroomBombCount = 0;
    int32_t oldDiamondCount = 0;
    int32_t shurikenCount = 0;
    // Stored under another string, so this field can be renamed freely while its table entry keeps
    // that string.
    int32_t stunMissileLauncherCount = 0;
    int32_t superBatteryCount = 0;
    int32_t supplyBoxCount = 0;
    int32_t topLaserCount = 0;

    // Comparing a round with its saved and reloaded copy reveals a field left out of the table
    // only if that field held something other than its default.
    bool operator==(const RoundData&) const = default;
};

// A stored member: its name in the file and the field it fills.
template <class Record>
struct RecordMember {
    // Views a string literal in the tables below, so it stays valid for the whole run. Names are
    // matched exactly on load, upper and lower case included.
    std::string_view name;
    // The alternative held here also decides the type on disk: TypeOf uses field.index() to pick
    // from its own list, so bool, int32_t and float must keep the same order in both places. An
    // int32_t field has index 1 and is stored as Int32. A further type needs an entry in that list
    // and its own WriteValue and ReadValue.
    std::variant<bool Record::*, int32_t Record::*, float Record::*> field;
};

// Class name and members, in the order the file lists them.
template <class Record>
struct RecordFormat;

// Takes string and pointer from one identifier so they cannot drift apart:
// DF_RECORD_MEMBER(OptionsData, bgmOn) gives the name "bgmOn" and the pointer &OptionsData::bgmOn.
// A field stored under another name needs its entry written out. The macro is undefined after the
// tables so that it does not reach files including this header.
#define DF_RECORD_MEMBER(Record, member) RecordMember<Record>{#member, &Record::member}

// The encoder and decoder take everything specific to a record from its specialization. A record
// type without one does not compile, because the general template is only declared.
template <>
struct RecordFormat<GameData> {
    // A longer name in the file matches only with a dot before this part, so "OldGameData" is
    // refused.
    static constexpr std::string_view className = "GameData";
    // The number is kept by hand. Too small does not compile; too large leaves trailing entries
    // with an empty name and a null member pointer. It is also the count stored in the file, which
    // must match exactly on load: with a 44th member, files listing 43 are refused.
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
struct RecordFormat<HistoryData> {
    // Spelled differently from the struct, and the spelling counts: with another string here,
    // files written under this one would be refused with "it holds a 'HistroryData' record".
    static constexpr std::string_view className = "HistroryData";
    // The fourth entry reads and writes "tipLunchShipShowed" but fills tipLaunchShipShowed; the
    // file never holds the field's own name.
    static constexpr std::array<RecordMember<HistoryData>, 6> members = {
        DF_RECORD_MEMBER(HistoryData, openingAnimationShowed),
        DF_RECORD_MEMBER(HistoryData, tipUpgradeWithDiamondShowed),
        DF_RECORD_MEMBER(HistoryData, tipUpgradeWithGoldShowed),
        RecordMember<HistoryData>{"tipLunchShipShowed", &HistoryData::tipLaunchShipShowed},
        DF_RECORD_MEMBER(HistoryData, tipChangeGameSpeedShowed),
        DF_RECORD_MEMBER(HistoryData, tipSkipAnimationShowed),
    };
};

template <>
struct RecordFormat<OptionsData> {
    static constexpr std::string_view className = "OptionsData";
    // Entries may be reordered without losing old files, because the decoder first maps file
    // positions to entries by name. If a file lists languageIndex first, position 0 maps to entry
    // 6, and the first type and value are read as that int32_t. New files follow the order given
    // here.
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

template <>
struct RecordFormat<RoundData> {
    static constexpr std::string_view className = "RoundData";
    // Seven bools, 55 integers and one float make 7 + 220 + 4 = 231 bytes of values; even with the
    // names, a file stays far below kMaxFileBytes. Each name must appear once: for a repeated one
    // the decoder's search stops at the first entry both times and refuses the file for listing a
    // member twice.
    static constexpr std::array<RecordMember<RoundData>, 63> members = {
        DF_RECORD_MEMBER(RoundData, shipReturning),
        DF_RECORD_MEMBER(RoundData, diamondsInventoryCount),
        DF_RECORD_MEMBER(RoundData, waveIndex),
        DF_RECORD_MEMBER(RoundData, roundIndex),
        DF_RECORD_MEMBER(RoundData, coinCount),
        DF_RECORD_MEMBER(RoundData, diamondCount),
        DF_RECORD_MEMBER(RoundData, lifeCurrent),
        DF_RECORD_MEMBER(RoundData, thisGameSpeedState),
        DF_RECORD_MEMBER(RoundData, gunSpeedLevel),
        DF_RECORD_MEMBER(RoundData, gunDamageLevel),
        DF_RECORD_MEMBER(RoundData, gunSplitLevel),
        DF_RECORD_MEMBER(RoundData, gunRangeLevel),
        DF_RECORD_MEMBER(RoundData, gunCountLevel),
        DF_RECORD_MEMBER(RoundData, gunPenetrateLevel),
        DF_RECORD_MEMBER(RoundData, gunCatapultLevel),
        DF_RECORD_MEMBER(RoundData, missileSpeedLevel),
        DF_RECORD_MEMBER(RoundData, missileDamageLevel),
        DF_RECORD_MEMBER(RoundData, missileRadiusLevel),
        DF_RECORD_MEMBER(RoundData, missileCountLevel),
        DF_RECORD_MEMBER(RoundData, laserCountLevel),
        DF_RECORD_MEMBER(RoundData, laserSpeedLevel),
        DF_RECORD_MEMBER(RoundData, laserLengthLevel),
        DF_RECORD_MEMBER(RoundData, laserDamageLevel),
        DF_RECORD_MEMBER(RoundData, lightningSpeedLevel),
        DF_RECORD_MEMBER(RoundData, lightningLengthLevel),
        DF_RECORD_MEMBER(RoundData, lightningDamageLevel),
        DF_RECORD_MEMBER(RoundData, teslaTowerSpeedLevel),
        DF_RECORD_MEMBER(RoundData, teslaTowerLengthLevel),
        DF_RECORD_MEMBER(RoundData, teslaTowerDamageLevel),
        DF_RECORD_MEMBER(RoundData, teslaTowerTriggerAgainLevel),
        DF_RECORD_MEMBER(RoundData, baseLifeMaxLevel),
        DF_RECORD_MEMBER(RoundData, baseLifeRestoreLevel),
        DF_RECORD_MEMBER(RoundData, baseDiamondsResetLevel),
        DF_RECORD_MEMBER(RoundData, baseRelicChooseCountLevel),
        DF_RECORD_MEMBER(RoundData, baseDiamondKeepPercentLevel),
        DF_RECORD_MEMBER(RoundData, baseIntervalBetweenWavesLevel),
        DF_RECORD_MEMBER(RoundData, baseWaveSkipperLevel),
        DF_RECORD_MEMBER(RoundData, baseSetSailLevel),
        DF_RECORD_MEMBER(RoundData, miningSpeedLevel),
        DF_RECORD_MEMBER(RoundData, miningGoldRobotLevel),
        DF_RECORD_MEMBER(RoundData, miningDiamondRobotLevel),
        DF_RECORD_MEMBER(RoundData, miningMovingSpeedLevel),
        DF_RECORD_MEMBER(RoundData, miningMineralValueLevel),
        DF_RECORD_MEMBER(RoundData, weaponGunUnlocked),
        DF_RECORD_MEMBER(RoundData, weaponLightningUnlocked),
        DF_RECORD_MEMBER(RoundData, weaponMissileUnlocked),
        DF_RECORD_MEMBER(RoundData, weaponLaserUnlocked),
        DF_RECORD_MEMBER(RoundData, weaponTeslaTowerUnlocked),
        DF_RECORD_MEMBER(RoundData, miningIgnoreMonsterUnlocked),
        DF_RECORD_MEMBER(RoundData, anchorCount),
        DF_RECORD_MEMBER(RoundData, bronzeScalesCount),
        DF_RECORD_MEMBER(RoundData, energyShieldCount),
        DF_RECORD_MEMBER(RoundData, goldBulletCount),
        DF_RECORD_MEMBER(RoundData, hammerCount),
        DF_RECORD_MEMBER(RoundData, hourglassCount),
        DF_RECORD_MEMBER(RoundData, moreMonsterValueCount),
        DF_RECORD_MEMBER(RoundData, mushroomBombCount),
        DF_RECORD_MEMBER(RoundData, oldDiamondCount),
        DF_RECORD_MEMBER(RoundData, shurikenCount),
        RecordMember<RoundData>{"stunedMissileLuncherCount", &RoundData::stunMissileLauncherCount},
        DF_RECORD_MEMBER(RoundData, superBatteryCount),
        DF_RECORD_MEMBER(RoundData, supplyBoxCount),
        DF_RECORD_MEMBER(RoundData, topLaserCount),
    };
};

#undef DF_RECORD_MEMBER

}  // namespace df
