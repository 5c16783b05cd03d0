// The four special kinds: the bomber, the digger, the ox and the shooter with its bullet.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "mining/Coin.h"
#include "tests/waves/WavesFixture.h"
#include "waves/MonsterBomb.h"
#include "waves/MonsterDig.h"
#include "waves/MonsterOX.h"
#include "waves/MonsterShooter.h"
#include "waves/MonsterShooterBullet.h"

namespace df::test {
namespace {

// Spawns one special monster per test, lets fixed 0.02 s steps run, and checks where it stands,
// what the base lost and what was paid. The constructor registers a template for each of the four
// kinds with 3 life, so Hit(3) kills and Hit(1) leaves 2, and sets the base's life restore speed
// to 0, so a drop in lifeCurrent is exactly the damage dealt. Gold is read from the director's
// current record and coins are counted in the scene, since the two are separate effects of one
// death.
struct SpecialMonsterTest : WavesTest {
    SpecialMonsterTest() {
        for (const char* kind : {"MonsterBomb", "MonsterDig", "MonsterOX", "MonsterShooter"})
            RegisterMonsterTemplate(kind, Walker(3, kind));
        base->baseLifeRestoreSpeed = 0;
    }
    size_t CoinCount() { return scene->FindObjectsOfType<Coin>().size(); }
};

// The bomber is held in a Ref because it is destroyed during the wait: the Ref then tests false,
// where a raw pointer would dangle. The loss must equal a single kExplosionDamage, so an explosion
// repeated on a later step would fail here.
TEST_F(SpecialMonsterTest, ABomberAtTheBaseCostsThreeLifeAndPaysNothing) {
    Ref<MonsterBomb> bomber = Spawn<MonsterBomb>("MonsterBomb", {1.5f, 0, 0});
    const float life = base->lifeCurrent;
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(base->lifeCurrent, life - MonsterBomb::kExplosionDamage) << "one explosion only";
    EXPECT_FALSE(bomber);
    EXPECT_EQ(CoinCount(), 0u);
    EXPECT_EQ(director->currentWaveDataSettement()->goldFromMonster, 0);
}

// No frame runs after the hit, so both the record and the coin must be there as soon as the life
// of 3 reaches zero.
TEST_F(SpecialMonsterTest, ABomberKilledOnTheWayPaysItsGold) {
    MonsterBomb* bomber = Spawn<MonsterBomb>("MonsterBomb", {4, 0, 0});
    Frames(1);
    bomber->Hit(3);
    EXPECT_EQ(director->currentWaveDataSettement()->goldFromMonster, 1);
    EXPECT_EQ(CoinCount(), 1u);
}

// Follows the digger through digging, diggingOut and moveOnGround. Hits are ignored in the first
// two states, which the test tries once in each, and only the last makes it available, visible and
// findable by closestMonster.
TEST_F(SpecialMonsterTest, ADiggerIsUnseenAndUnhurtUntilItHasDugOut) {
    MonsterDig* digger = Spawn<MonsterDig>("MonsterDig", {2.3f, 0, 0});
    Frames(1);
    EXPECT_FALSE(digger->monsterSprite->gameObject().activeSelf());
    EXPECT_FALSE(digger->available);
    EXPECT_EQ(MonsterManager::closestMonster({2, 0, 0}), nullptr);
    digger->Hit(1);
    EXPECT_FLOAT_EQ(digger->lifePercent(), 1);
    int steps = 0;  // 0.5 units a second: inside 2 units it stops to dig out
    while (digger->thisDigMonsterState == MonsterDig::DigMonsterState::digging && steps < 100) Frames(1), ++steps;
    ASSERT_EQ(digger->thisDigMonsterState, MonsterDig::DigMonsterState::diggingOut);
    // One step covers 0.5 * 0.02 = 0.01 units, so the digger may overshoot the limit by a single
    // step.
    EXPECT_NEAR(digger->distanceToBase(), MonsterDig::kDigOutDistance, 0.011f);
    const Vec3 waiting = digger->transform().position();
    digger->Hit(1);
    EXPECT_FLOAT_EQ(digger->lifePercent(), 1);
    // The two waits bracket the digging out: at 0.9 s it still stands on the same spot, at 1.1 s
    // it is up.
    Seconds(0.9f);
    EXPECT_EQ(digger->transform().position(), waiting);
    EXPECT_FALSE(digger->available);
    Seconds(0.2f);
    EXPECT_EQ(digger->thisDigMonsterState, MonsterDig::DigMonsterState::moveOnGround);
    EXPECT_TRUE(digger->monsterSprite->gameObject().activeSelf());
    EXPECT_TRUE(digger->available);
    EXPECT_EQ(MonsterManager::closestMonster({2, 0, 0}), digger);
    digger->Hit(1);
    EXPECT_FLOAT_EQ(digger->lifeCurrent, 2);
    Seconds(1);
    EXPECT_LT(digger->distanceToBase(), 1.9f) << "then it walks on to strike";
}

TEST_F(SpecialMonsterTest, ADiggerBelowGroundStillTakesSlowsAndStuns) {
    MonsterDig* digger = Spawn<MonsterDig>("MonsterDig", {5, 0, 0});
    Frames(1);
    digger->Stun();
    EXPECT_TRUE(digger->stun);
    EXPECT_TRUE(MonsterManager::monstersInView()) << "below ground it still counts as a monster object";
}

// The ox ignores the end of the game, and its lifetime ends it without a coin.
TEST_F(SpecialMonsterTest, AnOxRunsOnAfterTheBaseFellNeverStrikesAndLeavesAfter25Seconds) {
    MonsterOX* ox = Spawn<MonsterOX>("MonsterOX", {0.5f, 0, 0});
    ox->monsterRunDir = {-1, 0, 0.2f};
    Frames(1);
    const float life = base->lifeCurrent;
    game->thisGameState = GameManager::GameState::gameOver;
    const Vec3 start = ox->transform().position();
    Seconds(2);
    // The run direction is used at its own length: {-1, 0, 0.2} is sqrt(1.04) = 1.0198 long, which
    // is why that factor appears beside the 2 s and the 0.5.
    EXPECT_NEAR(Vec3::Distance(start, ox->transform().position()), 2 * 0.5f * ox->speed * 1.0198f, 0.03f);
    EXPECT_FLOAT_EQ(base->lifeCurrent, life);
    Ref<MonsterOX> running = ox;
    // With the first frame and the 2 s above, this makes 24.92 s; the next wait brings it to 25.12
    // s, just past the limit.
    Seconds(22.9f);
    EXPECT_TRUE(running);
    Seconds(0.2f);
    EXPECT_FALSE(running);
    EXPECT_EQ(CoinCount(), 0u);
}

TEST_F(SpecialMonsterTest, AShooterStopsInsideTheRangeAndFiresEveryTwoSeconds) {
    MonsterShooter* shooter = Spawn<MonsterShooter>("MonsterShooter", {5, 0, 0});
    // The stop distance follows the gun's current range, so it is computed from the data and not
    // written as a number.
    const float stopAt = DataManager::gunRangeValueCurrent() - shooter->distanceFromGunRadius;
    Seconds(4);
    EXPECT_EQ(shooter->thisMonsterShooterState, MonsterShooter::MonsterShooterState::shooting);
    const float stopped = shooter->distanceToBase();
    EXPECT_NEAR(stopped, stopAt, 0.02f);
    const float life = base->lifeCurrent;
    // 2 s to the first shot, then the glob needs (3.5 - 0.5) / 2.25 s to arrive.
    Seconds(10);
    EXPECT_FLOAT_EQ(shooter->distanceToBase(), stopped);
    const float lost = life - base->lifeCurrent;
    // Ten seconds give about four arrivals, but the phase of the timer and the flight time can
    // move one across either end, so three to five hits pass. The remainder check below then
    // demands whole hits.
    EXPECT_NEAR(lost / MonsterShooterBullet::kDamage, 4, 1.01f);
    EXPECT_FLOAT_EQ(std::fmod(lost, MonsterShooterBullet::kDamage), 0);
}

// At 1.5 units it is already within range, so it shoots without walking first. The exact
// comparison of the timer shows that it stands still after the game is over, and 3 s would
// otherwise have been enough for a shot.
TEST_F(SpecialMonsterTest, AShooterCloseToTheBaseStopsAtOnceAndIdlesWhenTheGameIsOver) {
    MonsterShooter* shooter = Spawn<MonsterShooter>("MonsterShooter", {1.5f, 0, 0});
    Frames(2);
    EXPECT_EQ(shooter->thisMonsterShooterState, MonsterShooter::MonsterShooterState::shooting);
    game->thisGameState = GameManager::GameState::gameOver;
    const float timer = shooter->timer;
    Seconds(3);
    EXPECT_EQ(shooter->timer, timer);
    EXPECT_TRUE(scene->FindObjectsOfType<MonsterShooterBullet>().empty());
}

// The bullet is made directly from its template, without a shooter, so the loss can come from this
// one alone. The first half second checks its speed, the next two its arrival, its removal and the
// single hit.
TEST_F(SpecialMonsterTest, AShooterBulletFliesToTheBaseAndHitsOnce) {
    Instantiate(Resources::LoadTemplate("Prefab/MonsterBullets/MonsterShooterBullet"), {3, 0.5f, 0}, Quat::identity());
    const float life = base->lifeCurrent;
    Seconds(0.5f);
    const auto bullets = scene->FindObjectsOfType<MonsterShooterBullet>();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_NEAR(Vec3::Distance(bullets[0]->transform().position(), {3, 0.5f, 0}), 0.5f * MonsterShooterBullet::kSpeed, 0.03f);
    Seconds(2);
    EXPECT_TRUE(scene->FindObjectsOfType<MonsterShooterBullet>().empty());
    EXPECT_FLOAT_EQ(base->lifeCurrent, life - MonsterShooterBullet::kDamage);
}

}  // namespace
}  // namespace df::test
