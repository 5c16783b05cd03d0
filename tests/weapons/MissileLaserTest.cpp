// Missiles and their launchers, lasers and their spawner.
#include "engine/render/LineRenderer.h"
#include "tests/weapons/WeaponsFixture.h"
#include "weapons/LaserBullet.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/Missile.h"
#include "weapons/MissileLauncherController.h"

namespace df::test {
namespace {

using Type = WeaponDamageSlider::WeaponDamageSliderType;

// Runs each weapon at two levels: the launcher and the spawner are tested for when they fire and
// how many shots they make, the missile and the laser for what a shot does once it exists.
// MissileAt and LaserFrom create shots without a launcher or spawner, so their starting points are
// exact. LaserFrom must set direction, start and length before the first step, because the laser
// works from them as it advances. Hits are read from what monsters have lost and from the damage
// bars.
struct MissileLaserTest : WeaponsTest {
    Missile* MissileAt(Vec3 position) { return Make<Missile>(MissileLauncherController::kMissileTemplatePath, position); }
    // Takes a callable so that the count is made afresh after each frame; a plain number would
    // never change.
    bool UntilNo(auto countOf, int maxFrames = 1000) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            if (countOf() == 0) return true;
        }
        return false;
    }
    static float Stat(const char* key) { return DataManager::getCurrentValueByString(key); }

    // A laser whose head starts at the point and sweeps along +z, ending after the given advances.
    LaserBullet* LaserFrom(Vec3 head, int32_t length) {
        auto* laser = Make<LaserBullet>(LaserSpawnerController::kLaserTemplatePath);
        laser->dir = {0, 0, 1};
        laser->startPos = head;
        laser->laserLength = length;
        return laser;
    }
};

TEST_F(MissileLaserTest, AMissileWithNothingInViewIsGoneOnItsFirstStep) {
    Monster* outOfView = Post({6, 0, 0});
    MissileAt({0, 0.5f, 0});
    Frames(1);
    EXPECT_EQ(Count<Missile>(), 0u);
    EXPECT_EQ(Lost(outOfView), 0);
}

TEST_F(MissileLaserTest, TheBlastHitsStrictlyWithinTheRadiusInViewOrNot) {
    WeaponDamageSlider* bar = Bar(Type::missile);
    Effects();
    const float radius = Stat("missileRadius");
    Monster* target = Post({3.5f, 0, 0});                   // the only monster in view
    Monster* onTheEdge = Post({3.5f + radius, 0, 0});       // out of view, exactly at the radius
    // About 0.67 from the target and 4.11 from the base. The blast is measured from where it
    // lands, so being out of view does not spare this monster.
    Monster* outsideRange = Post({4.1f, 0, 0.3f});          // out of view, within the radius
    MissileAt({0, 0.5f, 0});
    ASSERT_TRUE(UntilNo([&] { return Count<Missile>(); }));
    const float damage = Stat("missileDamage");
    EXPECT_NEAR(Lost(target), damage, 1e-2f);
    EXPECT_NEAR(Lost(outsideRange), damage, 1e-2f);
    EXPECT_EQ(Lost(onTheEdge), 0);
    // Two monsters are hit, and the bar adds up the damage of both.
    EXPECT_FLOAT_EQ(bar->damageTotal, 2 * damage);
    GameObject* blast = scene->Find("missileExplosion");
    ASSERT_NE(blast, nullptr);
    EXPECT_LT(Vec3::Distance(blast->transform().position(), target->transform().position()), 1e-4f);
}

TEST_F(MissileLaserTest, AMissileGoesWhenItsTargetLeavesTheView) {
    Monster* target = Post({3.5f, 0, 0});
    MissileAt({0, 0.5f, 0});
    // The missile must still be flying here, so that its end below comes from the target leaving
    // the view and not from a hit.
    Frames(3);
    ASSERT_EQ(Count<Missile>(), 1u);
    target->transform().SetPosition({7, 0, 0});
    Frames(1);
    EXPECT_EQ(Count<Missile>(), 0u);
    EXPECT_EQ(Lost(target), 0);
}

TEST_F(MissileLaserTest, TheLauncherFiresSoonAfterItIsMadeButOnlyInAWaveWithAMonsterInView) {
    DataManager::weaponMissileUnlocked = true;
    auto* launcher = Make<MissileLauncherController>(kMissileLauncherTemplatePath);
    Frames(1);
    EXPECT_EQ(launcher->transform().localScale(), Vec3::one());
    // The timer starts at kStartTimer instead of 0, so the first shot needs only the rest of the
    // charge, divided by fireSpeed.
    const float soon = (MissileLauncherController::kChargeThreshold - MissileLauncherController::kStartTimer) / launcher->fireSpeed;
    Seconds(soon + 0.1f);
    EXPECT_EQ(Count<Missile>(), 0u) << "no monster in view";
    Monster* target = Post({6, 0, 0});
    Seconds(0.5f);
    EXPECT_EQ(Count<Missile>(), 0u) << "the only monster is out of view";
    Rest();
    target->transform().SetPosition({3, 0, 0});
    Seconds(0.5f);
    EXPECT_EQ(Count<Missile>(), 0u) << "between waves";
    Fight();
    // All the waits above left the charge full, so one step is enough once there is both a wave
    // and a monster in view.
    Frames(1);
    EXPECT_EQ(Count<Missile>(), 1u);
    EXPECT_EQ(launcher->timer, 0) << "the charge starts over";
}

TEST_F(MissileLaserTest, ALockedLauncherShrinksToNothing) {
    auto* launcher = Make<MissileLauncherController>(kMissileLauncherTemplatePath);
    Frames(1);
    EXPECT_EQ(launcher->transform().localScale(), Vec3::zero());
}

TEST_F(MissileLaserTest, TheSpawnerMakesOneLaserPerMonsterWhenFewerThanItsCount) {
    DataManager::laserCountLevel = 2;
    // The count has to exceed the two monsters in view, or it would be the count that limits the
    // lasers and the test would show nothing.
    ASSERT_GT(int(Stat("laserCount")), 2);
    auto* spawner = Make<LaserSpawnerController>(BuildLaserSpawner());
    Post({2, 0, 0});
    Post({-2, 0, 1});
    Post({0, 0, 6});  // out of view
    Frames(1);
    spawner->Fire();
    EXPECT_EQ(Count<LaserBullet>(), 2u);
}

TEST_F(MissileLaserTest, EachLaserSweepsAcrossItsMonstersPathCentredShortOfIt) {
    DataManager::laserCountLevel = 0;
    auto* spawner = Make<LaserSpawnerController>(BuildLaserSpawner());
    Monster* target = Post({3, 0, 0});
    Frames(1);
    spawner->Fire();
    const auto* laser = scene->FindObjectOfType<LaserBullet>();
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->transform().position(), spawner->firePoint->position());
    EXPECT_EQ(laser->laserLength, int32_t(Stat("laserLength")));
    const Vec3 toTarget = target->transform().position();
    EXPECT_NEAR(Vec3::Dot(laser->dir, toTarget), 0, 1e-5f) << "square to the monster's line to the base";
    // The point on the line from the base to the monster that lies kStartShort before it; with the
    // monster at x = 3 this is x = 3 - kStartShort.
    const Vec3 shortOfTarget = toTarget - toTarget.normalized() * LaserSpawnerController::kStartShort;
    // The offset from that point has no part along the monster's line, so the sweep passes exactly
    // through it.
    EXPECT_NEAR(Vec3::Dot(laser->startPos - shortOfTarget, toTarget), 0, 1e-4f) << "across the point short of it";
    // A negative product puts the start behind the point as seen along dir, so the sweep crosses
    // the monster's path instead of beginning on it.
    EXPECT_LT(Vec3::Dot(laser->startPos - shortOfTarget, laser->dir), 0) << "starting before it";
}

TEST_F(MissileLaserTest, ALaserOfLengthZeroAdvancesOnceAndEnds) {
    WeaponDamageSlider* bar = Bar(Type::laser);
    const Vec3 through{2, 0, 0};
    // Placed where the head stands after one advance, since that is where a laser of length 0
    // makes its only strike.
    Monster* atFirstStep = Post(through + Vec3{0, 0, LaserBullet::kStepLength});
    LaserBullet* laser = LaserFrom(through, 0);
    Seconds(0.2f);
    // The number of advances is the length plus one, here 0 + 1.
    EXPECT_EQ(laser->pointCount, 1);
    EXPECT_EQ(laser->lineB->positionCount(), 1);
    EXPECT_FALSE(laser->lineA->gameObject().activeSelf()) << "the beam is gone, the burn line stays";
    EXPECT_NEAR(Lost(atFirstStep), Stat("laserDamage"), 1e-2f);
    EXPECT_FLOAT_EQ(bar->damageTotal, Stat("laserDamage"));
    // The burn line outlives the beam, and the laser object is destroyed only after this further
    // wait.
    Seconds(LaserBullet::kLingerSeconds);
    EXPECT_EQ(Count<LaserBullet>(), 0u);
}

TEST_F(MissileLaserTest, AMonsterExactlyAQuarterUnitFromTheHeadIsNotHit) {
    const Vec3 through{1, 0, 0};
    const Vec3 head = through + Vec3{0, 0, LaserBullet::kStepLength};
    // The hit test is strict: at exactly kHitDistance from the head there is no hit, while at nine
    // tenths of it there is. Both monsters sit square to the sweep, level with the head after its
    // single advance.
    Monster* onTheEdge = Post(head + Vec3{LaserBullet::kHitDistance, 0, 0});
    Monster* inside = Post(head - Vec3{LaserBullet::kHitDistance * 0.9f, 0, 0});
    LaserFrom(through, 0);
    Seconds(0.2f);
    EXPECT_EQ(Lost(onTheEdge), 0);
    EXPECT_GT(Lost(inside), 0);
}

TEST_F(MissileLaserTest, ALaserMakesItsLengthPlusOneAdvancesAndHitsAtEach) {
    Monster* nearPath = Post({2, 0, 0.05f});
    auto* laser = Make<LaserBullet>(LaserSpawnerController::kLaserTemplatePath);
    // Sets the path but leaves laserLength to the laser itself, so the counts below are compared
    // with that field and not with a fixed number.
    laser->SetStartPosAndDir({2, 0, 0}, {0, 0, 1});
    Seconds(1);
    EXPECT_EQ(laser->pointCount, laser->laserLength + 1);
    EXPECT_EQ(laser->lineB->positionCount(), laser->laserLength + 1);
    // Lost damage divided by the damage of one hit gives the number of hits.
    EXPECT_GE(Lost(nearPath) / Stat("laserDamage"), 2) << "a monster near the path is hit on several advances";
}

TEST_F(MissileLaserTest, TheSpawnerChargesButHoldsBetweenWaves) {
    Rest();
    auto* spawner = Make<LaserSpawnerController>(BuildLaserSpawner());
    Post({2, 0, 0});
    // The time for a full charge at the current speed, plus half a second so that the timer is
    // clearly past the threshold.
    Seconds(LaserSpawnerController::kChargeThreshold / Stat("laserSpeed") + 0.5f);
    EXPECT_GT(spawner->timer, LaserSpawnerController::kChargeThreshold);
    EXPECT_EQ(Count<LaserBullet>(), 0u);
    Fight();
    Frames(1);
    EXPECT_EQ(spawner->timer, 0);
    EXPECT_EQ(Count<LaserBullet>(), 1u);
}

}  // namespace
}  // namespace df::test
