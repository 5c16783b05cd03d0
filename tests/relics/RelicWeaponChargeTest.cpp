// The relic weapons' charge: each starts a tenth of a charge short of firing, grows by a tenth of its
// relic counter per second (faster with hourglasses, except the shield), shows the charge on its ring,
// and keeps charging while its timer sits exactly on the threshold.
#include <gtest/gtest.h>

#include "tests/weapons/RelicWeaponsFixture.h"
#include "weapons/EnergyShieldController.h"
#include "weapons/MushroomBomb.h"
#include "weapons/MushroomSpawnerController.h"
#include "weapons/Shuriken.h"
#include "weapons/ShurikenSpawnerController.h"
#include "weapons/StunMissile.h"
#include "weapons/StunMissileLauncher.h"
#include "weapons/TopLaserBullet.h"
#include "weapons/TopLaserController.h"
#include "weapons/WeaponCDIcon.h"

namespace df::test {
namespace {

struct RelicWeaponChargeTest : RelicWeaponsTest {
    // Seconds from switching the weapon on with the given counter until it first fires.
    template <typename T, typename Shot>
    float SecondsToFirstShot(int32_t RelicManager::*counter, int32_t count) {
        T* weapon = RelicWeapon<T>(counter, count);  // its first frame is behind it
        float seconds = -1;
        for (int frame = 2; frame <= 500 && seconds < 0; ++frame) {
            Frames(1);
            if (Count<Shot>() > 0) seconds = float(frame) * 0.02f;
        }
        Destroy(&weapon->gameObject());
        Frames(300);  // every shot of the volley has ended
        return seconds;
    }
};

TEST_F(RelicWeaponChargeTest, EachFiresItsFirstVolleyOneTenthOfAChargeAfterItStarts) {
    Post({2, 0, 0});  // in view, so no weapon holds its charge
    struct Case {
        int32_t count;
        int32_t hourglasses;
        float seconds;  // a tenth of a charge at counter x 0.1 per second, times the hourglass factor
    };
    const Case cases[] = {{1, 0, 1.0f}, {2, 0, 0.5f}, {1, 5, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << ", hourglasses " << c.hourglasses);
        relics->hourglassCount = c.hourglasses;
        const auto check = [&](const char* name, float seconds) {
            EXPECT_NEAR(seconds, c.seconds, 0.045f) << name;
        };
        check("stunned missiles",
              SecondsToFirstShot<StunMissileLauncher, StunMissile>(&RelicManager::stunMissileLauncherCount, c.count));
        check("mushroom bombs",
              SecondsToFirstShot<MushroomSpawnerController, MushroomBomb>(&RelicManager::mushroomBombCount, c.count));
        for (MushroomBomb* bomb : scene->FindObjectsOfType<MushroomBomb>()) Destroy(&bomb->gameObject());
        check("shuriken", SecondsToFirstShot<ShurikenSpawnerController, Shuriken>(&RelicManager::shurikenCount, c.count));
        check("top laser", SecondsToFirstShot<TopLaserController, TopLaserBullet>(&RelicManager::topLaserCount, c.count));
    }
}

TEST_F(RelicWeaponChargeTest, TheShieldIsChargedOneTenthOfAChargeAfterItStartsWhateverTheHourglasses) {
    struct Case {
        int32_t count;
        int32_t hourglasses;
        float seconds;
    };
    for (const Case& c : {Case{1, 0, 1.0f}, Case{2, 0, 0.5f}, Case{1, 5, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << ", hourglasses " << c.hourglasses);
        relics->hourglassCount = c.hourglasses;
        auto* shield = RelicWeapon<EnergyShieldController>(&RelicManager::energyShieldCount, c.count);
        float charged = -1;
        for (int frame = 1; frame <= 200 && charged < 0; ++frame) {
            Frames(1);
            if (shield->rechargeEnough) charged = float(frame) * 0.02f;
        }
        EXPECT_NEAR(charged, c.seconds, 0.045f);
        Destroy(&shield->gameObject());
        Frames(1);
    }
}

TEST_F(RelicWeaponChargeTest, TheRingShowsTheShareOfTheCharge) {
    auto* launcher = RelicWeapon<StunMissileLauncher>(&RelicManager::stunMissileLauncherCount, 1);
    auto* bombs = RelicWeapon<MushroomSpawnerController>(&RelicManager::mushroomBombCount, 1);
    auto* shield = RelicWeapon<EnergyShieldController>(&RelicManager::energyShieldCount, 1);
    launcher->timer = StunMissileLauncher::kChargeThreshold / 2;
    bombs->timer = MushroomSpawnerController::kChargeThreshold / 2;
    shield->timer = EnergyShieldController::kChargeThreshold / 2;
    Frames(1);
    for (const WeaponBase* weapon : {static_cast<WeaponBase*>(launcher), static_cast<WeaponBase*>(bombs),
                                     static_cast<WeaponBase*>(shield)}) {
        ASSERT_NE(weapon->weaponCDIcon, nullptr);
        EXPECT_NEAR(weapon->weaponCDIcon->pointCount, WeaponCDIcon::kFullPointCount / 2, 1);
    }
}

// On the threshold a weapon is not yet charged: the missiles and the top laser charge this frame and
// fire the next; the shuriken and the bombs charge past it and fire in the same frame.
TEST_F(RelicWeaponChargeTest, ATimerExactlyOnTheThresholdKeepsCharging) {
    Post({2, 0, 0});
    {
        auto* launcher = RelicWeapon<StunMissileLauncher>(&RelicManager::stunMissileLauncherCount, 1);
        launcher->timer = StunMissileLauncher::kChargeThreshold;
        Frames(1);
        EXPECT_EQ(Count<StunMissile>(), 0u);
        EXPECT_GT(launcher->timer, StunMissileLauncher::kChargeThreshold);
        Frames(1);
        EXPECT_EQ(Count<StunMissile>(), 1u);
        Destroy(&launcher->gameObject());
    }
    {
        auto* laser = RelicWeapon<TopLaserController>(&RelicManager::topLaserCount, 1);
        laser->timer = TopLaserController::kChargeThreshold;
        Frames(1);
        EXPECT_EQ(Count<TopLaserBullet>(), 0u);
        EXPECT_GT(laser->timer, TopLaserController::kChargeThreshold);
        Frames(1);
        EXPECT_EQ(Count<TopLaserBullet>(), 1u);
    }
    {
        auto* spawner = RelicWeapon<ShurikenSpawnerController>(&RelicManager::shurikenCount, 1);
        spawner->timer = ShurikenSpawnerController::kChargeThreshold;
        Frames(1);
        EXPECT_EQ(Count<Shuriken>(), 1u);
        EXPECT_FLOAT_EQ(spawner->timer, 0);
    }
    {
        auto* planter = RelicWeapon<MushroomSpawnerController>(&RelicManager::mushroomBombCount, 1);
        planter->timer = MushroomSpawnerController::kChargeThreshold;
        Frames(1);
        EXPECT_EQ(Count<MushroomBomb>(), 1u);
        EXPECT_FLOAT_EQ(planter->timer, 0);
    }
}

}  // namespace
}  // namespace df::test
