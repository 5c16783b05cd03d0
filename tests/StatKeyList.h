// Every stat and unlock key the game knows, written out by hand so data checks do not take the
// registry's word for it.
#pragma once
#include <set>
#include <string>

inline const std::set<std::string>& KnownStatKeys() {
    static const std::set<std::string> keys = {
        "gunSpeed", "gunDamage", "gunSplit", "gunRange", "gunCount", "gunPenetrate", "gunCatapult",
        "missileSpeed", "missileDamage", "missileRadius", "missileCount", "laserCount", "laserSpeed",
        "laserLength", "laserDamage", "lightningSpeed", "lightningLength", "lightningDamage",
        "teslaTowerSpeed", "teslaTowerLength", "teslaTowerDamage", "teslaTowerTriggerAgain", "baseLifeMax",
        "baseLifeRestore", "baseDiamondsReset", "baseRelicChooseCount", "baseDiamondKeepPercent",
        "baseIntervalBetweenWaves", "baseWaveSkipper", "baseSetSail", "miningSpeed", "miningGoldRobot",
        "miningDiamondRobot", "miningMovingSpeed", "miningMineralValue", "weaponGun", "weaponLightning",
        "weaponMissile", "weaponLaser", "weaponTeslaTower", "miningIgnoreMonster"};
    return keys;
}
