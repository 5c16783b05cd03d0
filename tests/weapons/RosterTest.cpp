// The weapon roster: guns and launchers on their circles, the single weapons by their flags, and a
// rebuild on every purchase that restarts every charge.
#include <cmath>

#include "scene/WeaponObjects.h"
#include "tests/weapons/WeaponsFixture.h"
#include "weapons/AdditionalWeaponManager.h"
#include "weapons/EnergyShieldController.h"
#include "weapons/GunController.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/LightningFenceController.h"
#include "weapons/MissileLauncherController.h"
#include "weapons/MushroomSpawnerController.h"
#include "weapons/ShurikenSpawnerController.h"
#include "weapons/StunMissileLauncher.h"
#include "weapons/TeslaTowerController.h"
#include "weapons/TopLaserController.h"
#include "weapons/WeaponCDIcon.h"
#include "weapons/WeaponsManager.h"

namespace df::test {
namespace {

using Type = WeaponDamageSlider::WeaponDamageSliderType;

// Builds all the weapon objects under the base and switches the base on before the first frame, so
// the roster's first start comes after the base is already on. Tests then change the static levels
// and flags and call GetWeapons to see the effect.
struct RosterTest : WeaponsTest {
    RosterTest() {
        weapons = BuildWeaponObjects(*scene, base->weaponsRoot->transform());
        base->SwitchOn();
        Frames(1);
    }
    WeaponsManager& roster() { return *weapons.weaponsManager; }

    // Local positions, so the expected circles are centred on the weapons' parent wherever that
    // stands.
    template <typename T>
    std::vector<Vec3> Places(const std::vector<Ref<T>>& list) {
        std::vector<Vec3> places;
        for (T* weapon : list) places.push_back(weapon->transform().localPosition());
        return places;
    }
    // The tolerance is wide enough for expected values written with three decimals.
    static void ExpectNear(Vec3 actual, Vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }
    // Degrees run from +x towards +z in the ground plane: 135 on the unit circle is about (-0.707,
    // 0, 0.707).
    static Vec3 OnCircle(float degrees, float radius) {
        const float a = degrees * Mathf::Deg2Rad;
        return Vec3{std::cos(a), 0, std::sin(a)} * radius;
    }

    WeaponObjects weapons;
};

// A single gun stands at 135 degrees: with a radius of 0.4 that is 0.4 * -0.7071 = -0.283 on x and
// +0.283 on z. The second gun is half a turn further on, at 135 + 180 = 315.
TEST_F(RosterTest, OneGunStandsAt135DegreesAndASecondOppositeIt) {
    std::vector<Vec3> one = Places(roster().gunControllerList);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(Count<GunController>(), 1u) << "the base switched on before the roster's first start: one set only";
    ExpectNear(one[0], {-0.283f, 0, 0.283f});

    // Level 1 means two guns. The level alone moves nothing; the guns are laid out anew by
    // GetWeapons.
    DataManager::gunCountLevel = 1;
    roster().GetWeapons();
    std::vector<Vec3> two = Places(roster().gunControllerList);
    ASSERT_EQ(two.size(), 2u);
    ExpectNear(two[0], OnCircle(135, WeaponsManager::kGunCircleRadius));
    ExpectNear(two[1], OnCircle(315, WeaponsManager::kGunCircleRadius));
    // The guns in the list are copies, and the template they are made from must stay switched off
    // or it would fire as one gun too many.
    EXPECT_FALSE(roster().gunControllerTemplate->gameObject().activeSelf());
}

// The two launchers are half a turn apart, at about (0.707, 0, -0.707) and (-0.707, 0, 0.707).
TEST_F(RosterTest, TwoLaunchersStandAtMinus45And135DegreesOnTheUnitCircle) {
    DataManager::weaponMissileUnlocked = true;
    DataManager::missileCountLevel = 1;
    WeaponDamageSlider* missileBar = Bar(Type::missile);
    // Set on the template before the rebuild, because the copies take their bar from it when they
    // are made.
    roster().missileLauncherTemplate->weaponDamageSlider = missileBar;
    roster().GetWeapons();
    for (MissileLauncherController* launcher : roster().missileLauncherList)
        EXPECT_EQ(launcher->weaponDamageSlider, missileBar) << "a copy reports to the template's bar";
    std::vector<Vec3> places = Places(roster().missileLauncherList);
    ASSERT_EQ(places.size(), 2u);
    ExpectNear(places[0], OnCircle(-45, 1));
    ExpectNear(places[1], OnCircle(135, 1));
    EXPECT_FALSE(roster().missileLauncherTemplate->gameObject().activeSelf());
}

// Locking the gun must clear both the list and the scene. The frame after the rebuild lets the
// removed gun finish being destroyed before the scene is searched.
TEST_F(RosterTest, ALockedGunLeavesNoGunAndTheTemplateOff) {
    DataManager::weaponGunUnlocked = false;
    roster().GetWeapons();
    Frames(1);
    EXPECT_TRUE(roster().gunControllerList.empty());
    EXPECT_EQ(Count<GunController>(), 0u);
    EXPECT_FALSE(roster().gunControllerTemplate->gameObject().activeSelf());
}

// The charges are first allowed to grow, so that a fresh weapon can be told from one that was
// kept.
TEST_F(RosterTest, ARebuildReplacesGunsAndLaunchersWithFreshCharges) {
    DataManager::weaponMissileUnlocked = true;
    roster().GetWeapons();
    Frames(1);
    Seconds(0.3f);
    // Refs rather than plain pointers: they read as null once the old weapons are destroyed, which
    // is what is checked after the rebuild.
    const Ref<GunController> oldGun = roster().gunControllerList[0];
    const Ref<MissileLauncherController> oldLauncher = roster().missileLauncherList[0];
    ASSERT_GT(oldGun->shootTimer, 0);
    // Copied out now, because the old launcher no longer exists when the timers are compared.
    const float oldLauncherTimer = oldLauncher->timer;
    ASSERT_GT(oldLauncherTimer, MissileLauncherController::kStartTimer);

    roster().GetWeapons();  // what an in-run purchase does
    roster().UpdateWeaponDatas();
    // Read before any frame passes, so the new gun's timer must be exactly zero.
    EXPECT_EQ(roster().gunControllerList[0]->shootTimer, 0);
    // The old weapons are gone after this frame. The new launcher has charged for this one frame
    // too, so its timer is compared with the old one and not with the start value.
    Frames(1);
    EXPECT_EQ(oldGun.get(), nullptr);
    EXPECT_EQ(oldLauncher.get(), nullptr);
    EXPECT_EQ(Count<GunController>(), 1u);
    EXPECT_EQ(Count<MissileLauncherController>(), 1u);
    EXPECT_LT(roster().missileLauncherList[0]->timer, oldLauncherTimer) << "the new launcher starts over";
}

// The three single weapons are one object each, switched on and off by their flags and not copied.
// The fence is placed at minus the mean of its inner and outer range: a band from 2 to 3 would put
// it at x = -2.5.
TEST_F(RosterTest, TheSingleWeaponsFollowTheirFlagsAndTheFenceStandsOnItsBandsMiddleLine) {
    EXPECT_FALSE(roster().laserSpawnerObject->gameObject().activeSelf());
    EXPECT_FALSE(roster().lightningFenceControllerObject->gameObject().activeSelf());
    EXPECT_FALSE(roster().teslaTowerControllerObject->gameObject().activeSelf());

    DataManager::weaponLaserUnlocked = DataManager::weaponLightningUnlocked = DataManager::weaponTeslaTowerUnlocked = true;
    // Raised before the rebuild, since the fence's place is checked against the ranges at the new
    // level.
    DataManager::lightningLengthLevel = 3;
    roster().GetWeapons();
    EXPECT_TRUE(roster().laserSpawnerObject->gameObject().activeSelf());
    EXPECT_TRUE(roster().teslaTowerControllerObject->gameObject().activeSelf());
    const Transform& fence = roster().lightningFenceControllerObject->transform();
    EXPECT_TRUE(fence.gameObject().activeSelf());
    const Vec3 place = fence.localPosition();
    EXPECT_LT(place.x, 0) << "on the left of the base";
    EXPECT_EQ(place.z, 0);
    EXPECT_NEAR(-place.x, (LightningFenceController::rangeInside() + LightningFenceController::rangeOutSide()) / 2, 1e-5f);
}

// The weapons are built and started at the old levels first. No frame runs between
// UpdateWeaponDatas and the checks, so the new speeds must come from that call and not from a
// rebuild or an update.
TEST_F(RosterTest, UpdateWeaponDatasMakesEveryWeaponRereadItsStats) {
    DataManager::weaponLaserUnlocked = DataManager::weaponLightningUnlocked = DataManager::weaponTeslaTowerUnlocked =
        DataManager::weaponMissileUnlocked = true;
    roster().GetWeapons();
    Frames(1);
    DataManager::gunSpeedLevel = DataManager::missileSpeedLevel = DataManager::laserSpeedLevel =
        DataManager::lightningSpeedLevel = DataManager::teslaTowerSpeedLevel = 3;
    roster().UpdateWeaponDatas();
    EXPECT_EQ(roster().gunControllerList[0]->fireSpeed, DataManager::getCurrentValueByString("gunSpeed"));
    EXPECT_EQ(roster().missileLauncherList[0]->fireSpeed, DataManager::getCurrentValueByString("missileSpeed"));
    EXPECT_EQ(roster().laserSpawnerObject->weaponSpeed, DataManager::getCurrentValueByString("laserSpeed"));
    EXPECT_EQ(roster().lightningFenceControllerObject->fireSpeed, DataManager::getCurrentValueByString("lightningSpeed"));
    EXPECT_EQ(roster().teslaTowerControllerObject->weaponSpeed, DataManager::getCurrentValueByString("teslaTowerSpeed"));
}

// A hidden bar is one scaled to zero. The flag alone does not show the laser bar; GetWeapons does,
// and it must come back at the same scale as the gun bar.
TEST_F(RosterTest, TheDamageBarsShowExactlyTheUnlockedWeaponsAfterARebuild) {
    auto* gunBar = Bar(Type::gun);
    auto* laserBar = Bar(Type::laser);
    Frames(1);
    EXPECT_GT(gunBar->transform().localScale().x, 0);
    EXPECT_EQ(laserBar->transform().localScale().x, 0);
    DataManager::weaponLaserUnlocked = true;
    EXPECT_EQ(laserBar->transform().localScale().x, 0) << "only a rebuild looks again";
    roster().GetWeapons();
    EXPECT_EQ(laserBar->transform().localScale(), gunBar->transform().localScale());
}

// A relic weapon is on while its counter is above zero, but only as of the latest CheckWeapons, so
// every change of a counter is followed by that call.
TEST_F(RosterTest, RelicWeaponsSwitchWithTheirCountersAndKeepTheirRings) {
    AdditionalWeaponManager& relicWeapons = *weapons.additionalWeaponManager;
    // Pairs a counter with the object it switches; the member pointer lets one loop set each
    // counter in turn.
    struct Case {
        int32_t RelicManager::*counter;
        Component* weapon;
    };
    const Case cases[] = {
        {&RelicManager::stunMissileLauncherCount, relicWeapons.stunMissileLauncher},
        {&RelicManager::energyShieldCount, relicWeapons.energyShieldController},
        {&RelicManager::mushroomBombCount, relicWeapons.mushroomSpawnerController},
        {&RelicManager::shurikenCount, relicWeapons.shurikenSpawnerController},
        {&RelicManager::topLaserCount, relicWeapons.topLaserController},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.weapon->gameObject().activeSelf());
    for (const Case& c : cases) {
        relics->*c.counter = 1;
        relicWeapons.CheckWeapons();
        EXPECT_TRUE(c.weapon->gameObject().activeSelf());
        // Back to zero, which tests switching off and leaves the next case to start with no relic
        // held.
        relics->*c.counter = 0;
        relicWeapons.CheckWeapons();
        EXPECT_FALSE(c.weapon->gameObject().activeSelf());
    }
    // The top laser has already been switched on and off in the loop. Switched on again and given
    // a frame, it must have a ring, standing at its own place.
    relics->topLaserCount = 1;
    relicWeapons.CheckWeapons();
    Frames(1);
    const WeaponCDIcon* ring = relicWeapons.topLaserController->weaponCDIcon;
    ASSERT_NE(ring, nullptr) << "each relic weapon has its cool-down ring";
    EXPECT_EQ(ring->transform().position(), relicWeapons.topLaserController->transform().position());
}

}  // namespace
}  // namespace df::test
