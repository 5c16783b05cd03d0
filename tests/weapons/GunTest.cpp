// The gun: charge and hold, range from the gun itself, the turret's turn, and its bullets' hits and bounces.
#include "engine/render/SpriteRenderer.h"
#include "weapons/Bullet.h"
#include "weapons/GunController.h"
#include "tests/weapons/WeaponsFixture.h"

namespace df::test {
namespace {

using Type = WeaponDamageSlider::WeaponDamageSliderType;

// Fires bullets in two ways: through a real gun, to check charging, range and the turret, or
// straight from BulletAt, to check flight without a gun. BulletAt sets the target and the bounce
// count before the first step, so the bullet flies with both from the start. UntilNoBullets then
// runs the scene until the last bullet has gone, and the damage is read from what each monster has
// lost. GunDamage is looked up at each call, so an expected value follows the stat levels of that
// moment.
struct GunTest : WeaponsTest {
    GunController* Gun(Vec3 position = {}) { return Make<GunController>(kGunTemplatePath, position); }

    Bullet* BulletAt(Vec3 position, Monster* target, int catapultTime) {
        auto* bullet = Make<Bullet>(Bullet::kTemplatePath, position);
        bullet->targetMonster = target;
        bullet->SetCatapultTime(catapultTime);
        return bullet;
    }

    // Frames until every bullet is gone; false if some fly on for ever.
    bool UntilNoBullets(int maxFrames = 1000) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            if (Count<Bullet>() == 0) return true;
        }
        return false;
    }

    static float GunDamage() { return DataManager::getCurrentValueByString("gunDamage"); }
};

TEST_F(GunTest, ChargesJustPastItsIntervalAndFiresOnTheFirstStepATargetIsInRange) {
    GunController* gun = Gun();
    Seconds(gun->shootInterval * 4);
    EXPECT_GT(gun->shootTimer, gun->shootInterval);
    // The timer may pass the interval by one step's growth at most, fixedDeltaTime * fireSpeed;
    // the 1e-5 allows for rounding.
    EXPECT_LE(gun->shootTimer, gun->shootInterval + Time::fixedDeltaTime * gun->fireSpeed + 1e-5f)
        << "a charged gun stops charging";
    EXPECT_EQ(Count<Bullet>(), 0u);

    Monster* target = Post({2, 0, 0});
    Frames(1);
    EXPECT_EQ(gun->shootTimer, 0);
    ASSERT_EQ(Count<Bullet>(), 1u);
    EXPECT_EQ(scene->FindObjectOfType<Bullet>()->targetMonster.get(), target);
}

TEST_F(GunTest, TheRangeIsMeasuredFromTheGunNotFromTheBase) {
    GunController* gun = Gun({-2, 0, 0});
    Monster* target = Post({3, 0, 0});  // in view of the base, five units from the gun
    Seconds(gun->shootInterval * 4);
    EXPECT_EQ(Count<Bullet>(), 0u);
    EXPECT_GT(gun->shootTimer, gun->shootInterval) << "the charge is kept";

    // The gun stands at x = -2, so the target is now 3.9 units away instead of 5. The kept charge
    // lets the very next step fire.
    target->transform().SetPosition({1.9f, 0, 0});
    Frames(1);
    EXPECT_EQ(Count<Bullet>(), 1u);
}

TEST_F(GunTest, TheTurretTurnsToTheTargetsSideAndAtXZeroCountsAsLeft) {
    struct Case {
        float x;
        float turn;
        float side;
    };
    // The middle case fixes the tie: at x = 0 the target is neither left nor right, and the turret
    // must take the left pose, turned 180 degrees with its fire point on the negative side.
    for (auto [x, turn, side] : {Case{0.5f, 0, 1}, Case{0, 180, -1}, Case{-0.5f, 180, -1}}) {
        SCOPED_TRACE(x);
        GunController* gun = Gun();
        Monster* target = Post({x, 0, 1.5f});
        gun->Fire();
        Transform& turret = gun->gunTopSprite->transform();
        EXPECT_LT(Quat::Angle(turret.localRotation(), Quat::Euler(0, turn, 0)), 0.01f);
        EXPECT_FLOAT_EQ(gun->firePoint->localPosition().x, side * GunController::kFirePointSide);
        const auto* bullet = scene->FindObjectOfType<Bullet>();
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(bullet->targetMonster.get(), target);
        EXPECT_EQ(bullet->transform().position(), gun->firePoint->position());

        Frames(2);
        // Multiplying by side lets one check serve both directions: a turret facing left (side -1)
        // kicks to positive x, and the product is negative again.
        EXPECT_LT(turret.localPosition().x * side, 0) << "the turret kicks back, away from its target";
        Seconds(GunController::kRecoilSeconds);
        EXPECT_EQ(turret.localPosition().x, 0) << "and comes home";

        Destroy(&gun->gameObject());
        Destroy(&target->gameObject());
        // Bullets left from this case would be found by FindObjectOfType in the next one, and the
        // target check would then look at the wrong bullet.
        for (Bullet* b : scene->FindObjectsOfType<Bullet>()) Destroy(&b->gameObject());
        Frames(1);
    }
}

TEST_F(GunTest, EachShotCarriesTheCatapultStat) {
    DataManager::gunCatapultLevel = 2;
    GunController* gun = Gun();
    Frames(1);
    Post({2, 0, 0});
    gun->Fire();
    EXPECT_EQ(scene->FindObjectOfType<Bullet>()->catapultTime, int(DataManager::getCurrentValueByString("gunCatapult")));
}

TEST_F(GunTest, BouncesAlternateBetweenTwoMonstersAndReachThoseOutOfView) {
    Monster* a = Post({1.5f, 0, 0});
    Monster* b = Post({-5, 0, 0});  // beyond the gun range
    // Three bounces make four hits in all: the first on a, then b, a and b, so each monster takes
    // two.
    BulletAt({}, a, 3);
    ASSERT_TRUE(UntilNoBullets());
    EXPECT_FLOAT_EQ(Lost(a), 2 * GunDamage()) << "A, B, A, B";
    EXPECT_FLOAT_EQ(Lost(b), 2 * GunDamage());
}

TEST_F(GunTest, WithOneMonsterAHitNeverBounces) {
    Monster* only = Post({1.5f, 0, 0});
    // The three bounces go unused because a bounce needs a monster other than the one just hit.
    BulletAt({}, only, 3);
    ASSERT_TRUE(UntilNoBullets());
    EXPECT_FLOAT_EQ(Lost(only), GunDamage());
}

TEST_F(GunTest, WhenTheFirstTargetDiesTheBounceToTheOtherIsTheLast) {
    Monster* a = Frail({1.5f, 0, 0});
    Monster* b = Post({-1.5f, 0, 0});
    // The Ref reads null once its monster is destroyed, so it can be asked about a after the raw
    // pointer has gone stale.
    const Ref<Monster> aliveA = a;
    BulletAt({}, a, 3);
    ASSERT_TRUE(UntilNoBullets());
    EXPECT_EQ(aliveA.get(), nullptr);
    EXPECT_FLOAT_EQ(Lost(b), GunDamage());
}

TEST_F(GunTest, ABulletWhoseTargetDiesFliesOnToTheMonsterClosestToTheBullet) {
    Monster* a = Post({3, 0, 0});
    Monster* nearBullet = Post({1.5f, 0, 0});
    Monster* nearBase = Post({0, 0, -1.2f});
    // With no bounces allowed, damage to another monster can come only from the bullet choosing a
    // new target in flight.
    BulletAt({}, a, 0);
    // The bullet has to leave the base first. From the origin nearBase is closer (1.2 against
    // 1.5); past x = 0.27 nearBullet is, so the two ways of measuring give different answers.
    Frames(2);
    Destroy(&a->gameObject());
    ASSERT_TRUE(UntilNoBullets());
    EXPECT_FLOAT_EQ(Lost(nearBullet), GunDamage());
    EXPECT_EQ(Lost(nearBase), 0);
}

TEST_F(GunTest, ABulletWithNothingLeftInViewVanishesWithoutDamageOrEffect) {
    Effects();
    Monster* a = Post({3, 0, 0});
    Monster* outOfView = Post({-5, 0, 0});
    // Two bounces are left, yet they do not help: a bounce may reach a monster out of view, but a
    // bullet that loses its target in flight looks only at those in view.
    BulletAt({}, a, 2);
    Frames(2);
    Destroy(&a->gameObject());
    Frames(2);
    EXPECT_EQ(Count<Bullet>(), 0u);
    EXPECT_EQ(Lost(outOfView), 0);
    EXPECT_EQ(scene->Find("bulletHit"), nullptr);
}

TEST_F(GunTest, DamageIsReadAtTheMomentOfTheHit) {
    Effects();
    WeaponDamageSlider* bar = Bar(Type::gun);
    Monster* target = Post({3, 0, 0});
    BulletAt({}, target, 0);
    Frames(2);
    ASSERT_EQ(Lost(target), 0) << "still in flight";
    DataManager::gunDamageLevel = 4;  // bought while the bullet flies
    relics->goldBulletCount = 2;      // and a gold bullet taken
    ASSERT_TRUE(UntilNoBullets());
    // Computed after both changes, so it holds the new level and the gold bullets. A bullet that
    // had stored its damage when fired would fall short of it.
    const float damage = GunDamage() * relics->bulletDamageMultiplier();
    EXPECT_NEAR(Lost(target), damage, 1e-3f);
    EXPECT_FLOAT_EQ(bar->damageTotal, damage);
    EXPECT_NE(scene->Find("bulletHit"), nullptr) << "the hit shows its effect";
}

}  // namespace
}  // namespace df::test
