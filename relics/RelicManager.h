// The relics of the current trip: one counter per relic, the values weapons, monsters and the wave
// director derive from them, and the row of relic icons on the heads-up display.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace df {

class RelicShower;

class RelicManager : public Component {
public:
    static inline RelicManager* instance = nullptr;

    // The keys of the relics; a relic's counter is its name followed by "Count".
    static constexpr std::array<std::string_view, 14> relicNames = {
            "anchor",    "bronzeScales",     "energyShield", "goldBullet", "hammer",
            "hourglass", "moreMonsterValue", "mushroomBomb", "oldDiamond", "shuriken",
            "stunedMissileLuncher",          "superBattery", "supplyBox",  "topLaser"};
    // What an old diamond pays into the wallet when taken.
    static constexpr int32_t kOldDiamondValue = 5;
    // The icons of the row stand this far apart, in the units of the template's parent.
    static constexpr float kRelicShowerSpacing = 50;
    // The relics taken changed: the relic weapons check what they must field.
    static inline Signal<> relicsChanged;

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
    int32_t stunMissileLauncherCount = 0;
    int32_t superBatteryCount = 0;
    int32_t supplyBoxCount = 0;
    int32_t topLaserCount = 0;

    std::vector<Ref<RelicShower>> relicShowerList;  // in the order the relics were first taken
    Ref<RelicShower> relicShowerTemplate;           // set in the scene; a child of this object, kept inactive

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GetRelic(std::string_view relicName);
    void AddRelicShower(std::string_view relicName);
    void ResetData();
    // The relics of a resumed round, by count per relic name: counters, icons and relic weapons as
    // if taken again, but without what taking pays (the old diamonds are in the wallet already).
    void RestoreRelics(const std::function<int32_t(std::string_view relicName)>& countOf);

    // The counter of a relic name; none for a name outside the fourteen.
    int32_t* CounterOf(std::string_view relicName);
    const int32_t* CounterOf(std::string_view relicName) const;

    float anchorKillPercentValue() const { return 0.2f * float(anchorCount); }
    float bronzeScalesDamageBackValue() const { return float(bronzeScalesCount); }
    float energyShieldRestoreSpeedValue() const { return 0.1f * float(energyShieldCount); }
    float bulletDamageMultiplier() const { return 1 + 0.2f * float(goldBulletCount); }
    float hammerDamageMultiplier() const { return 1 + 0.5f * float(hammerCount); }
    float hourGlassCDSpeedMultiplier() const { return 1 + 0.2f * float(hourglassCount); }
    float monsterValueMulplier() const { return 1 + 0.15f * float(moreMonsterValueCount); }
    float mushroomSpawnerSpeed() const { return 0.1f * float(mushroomBombCount); }
    float shurikenSpawnerSpeed() const { return 0.1f * float(shurikenCount); }
    float stunMissileLauncherSpeedValue() const { return 0.1f * float(stunMissileLauncherCount); }
    int32_t stunMissileLauncherMissileCount() const;
    float electricDamageMultiplier() const { return 1 + 0.2f * float(superBatteryCount); }
    int32_t supplyBoxAppearIntervalRoundCount() const;
    float topLaserControllerSpeed() const { return 0.1f * float(topLaserCount); }
    int32_t topLaserHitEmemiesCount() const { return topLaserCount; }

private:
    RelicShower* FindShower(std::string_view relicName) const;
};

}  // namespace df
