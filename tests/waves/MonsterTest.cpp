// The common monster: cycle scaling, the life bar, walking and striking, hits with the relics,
// slows and stuns, and death.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "mining/Coin.h"
#include "tests/waves/WavesFixture.h"
#include "waves/DiamondDrop.h"
#include "waves/LifeSlider.h"
#include "waves/MonsterShooterBullet.h"

namespace df::test {
namespace {

// Drives single monsters through their life on the field: spawning, walking, striking, being hit
// and dying. A test usually sets the cycle or the relic counts, registers a template if it needs a
// special life, spawns the monster and then advances time with Frames or Seconds. The cycle has to
// be set before the spawn, because life and look are scaled there. Hits act at once, while objects
// leave the scene only in a later frame, so several tests check a state before and after a frame.
struct MonsterTest : WavesTest {
    // Collects the local x of the bar's tick marks, which are told from its other children by
    // their object name alone, in the order of the children.
    std::vector<float> TickXs(const LifeSlider& bar) {
        std::vector<float> xs;
        for (Transform* child : bar.transform().children())
            if (child->gameObject().name == "Separator")
                xs.push_back(child->localPosition().x);
        return xs;
    }
};

TEST_F(MonsterTest, EachCycleScalesTheLifeAndTheLook) {
    RegisterMonsterTemplate("twoLooks", [] {
        MonsterTemplateData data = Walker(3);
        data.level1Sprite = "Sprite/monsters/brute1";  // twice as wide as its second look
        data.level2Sprite = "Sprite/monsters/mite1";
        return data;
    }());
    // Spawned before the cycle is changed, this monster supplies the unscaled width and height
    // that the cases are measured against.
    const Monster* plain = Spawn("twoLooks", {9, 0, 0});
    const Vec3 baseScale = plain->monsterSprite->transform().localScale();
    const Color reddish{1, 0.8f, 0.8f, 1}, red{1, 0.5f, 0.5f, 1};
    struct Case {
        int cycle;
        int life;
        bool secondLook;
        Color tint;
        float grow;  // with the swap's factor of 2 where the look changes
    };
    // Even cycles up to 4 show the second look. Its sprite is half as wide, so the scale is
    // doubled to keep the width, on top of the cycle's own growth: cycle 2 gives 2 x 1.25 = 2.5
    // times the base scale. Cycle 6 has no step of its own and falls back to the plain values.
    for (const auto& [cycle, life, secondLook, tint, grow] :
         {Case{1, 3, false, Color::white(), 1}, Case{2, 79, true, Color::white(), 2 * 1.25f},
          Case{3, 700, false, reddish, 1.3f}, Case{4, 8000, true, reddish, 2 * 1.55f}, Case{5, 160000, false, red, 1.6f},
          Case{6, 3, false, Color::white(), 1}}) {
        // Set ahead of the spawn, which reads it to work out life, sprite, tint and scale.
        director->roundIndex = cycle;
        const Monster* monster = Spawn("twoLooks", {9, 0, 0});
        EXPECT_EQ(monster->lifeMax, life) << cycle;
        EXPECT_EQ(monster->lifeCurrent, float(life)) << cycle;
        EXPECT_EQ(monster->monsterSprite->sprite == monster->level2Sprite, secondLook) << cycle;
        EXPECT_EQ(monster->monsterSprite->color, tint) << cycle;
        EXPECT_NEAR(monster->monsterSprite->transform().localScale().x, baseScale.x * grow, 1e-4f) << cycle;
        EXPECT_EQ(monster->monsterHeight, plain->monsterHeight) << "measured before the scaling";
    }
}

TEST_F(MonsterTest, LifeStepsPastTheLimitSaturate) {
    LogBuffer::Clear();
    // The scaled life would pass 2147483647, so it stops at that value and leaves one log line
    // instead of wrapping to a negative life.
    EXPECT_EQ(Monster::CycleLifeMax(100000, 5), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(LogBuffer::Lines().size(), 1u);
}

TEST_F(MonsterTest, TheLifeBarTicksEveryStepAndColoursLongBars) {
    director->roundIndex = 2;
    const Monster* monster = Spawn("walker", {9, 0, 0});  // 3 x 8 + 55 = 79
    const LifeSlider* bar = monster->lifeSlider;
    ASSERT_NE(bar, nullptr);
    const std::vector<float> ticks = TickXs(*bar);
    // Ticks stand at every 50 life, counted from zero. A life of 79 has one at 0 and one at 50,
    // and the next at 100 would be past the end.
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_FLOAT_EQ(ticks[0], -0.5f);
    // The bar runs from -0.5 to 0.5 in its own space, so 50 of 79 life lies at about 0.133.
    EXPECT_FLOAT_EQ(ticks[1], -0.5f + 50.0f / 79.0f);
    EXPECT_EQ(bar->greenPart->color, bar->fillColors.yellow);
    EXPECT_FLOAT_EQ(bar->greenPart->transform().localPosition().x, 0);
}

TEST_F(MonsterTest, SmallLivesGetAHalfWidthBar) {
    RegisterMonsterTemplate("big", Walker(4));
    const Monster* small = Spawn("walker", {9, 0, 0});
    const Monster* big = Spawn("big", {-9, 0, 0});
    // The limit lies between the two lives: 3 still gets the half-width bar, 4 already the full
    // one.
    EXPECT_FLOAT_EQ(small->lifeSlider->transform().localScale().x, 0.5f * big->lifeSlider->transform().localScale().x);
}

TEST_F(MonsterTest, TheFillSlidesWithLifeAndTheBarGoesSoonAfterDeath) {
    RegisterMonsterTemplate("ten", Walker(10));
    Monster* monster = Spawn("ten", {9, 0, 0});
    // A Ref turns false once its object is destroyed, which the end of this test relies on. A
    // plain pointer could not be asked.
    Ref<LifeSlider> bar = monster->lifeSlider;
    monster->Hit(5);
    // The fill is moved, not shrunk: with 5 of 10 life left it sits halfway to the empty position.
    EXPECT_FLOAT_EQ(bar->greenPart->transform().localPosition().x, LifeSlider::kEmptyFillX * 0.5f);
    Seconds(1.1f);
    EXPECT_NEAR(bar->lifeSlow->transform().localPosition().x, LifeSlider::kEmptyFillX * 0.5f, 1e-3f)
        << "the trailing bar catches up within a second";
    // This hit takes far more than the 5 life left. The fill still stops at the empty position,
    // because life does not go below zero.
    monster->Hit(50);
    EXPECT_FLOAT_EQ(bar->greenPart->transform().localPosition().x, LifeSlider::kEmptyFillX);
    Seconds(0.2f);
    EXPECT_TRUE(bar);
    Seconds(0.2f);
    // The bar is still there 0.2 s after the death and gone by 0.4 s.
    EXPECT_FALSE(bar);
}

TEST_F(MonsterTest, WalksToTheBaseAndStrikesItWithinOneUnit) {
    Monster* monster = Spawn("walker", {3, 0, 0});
    Frames(1);
    monster->attackTimer = 0;
    Seconds(1);
    // In one second a monster covers half of its speed value; the tolerance leaves room for a
    // frame more or less.
    EXPECT_NEAR(monster->transform().position().x, 3 - 0.5f * monster->speed, 0.02f);
    EXPECT_FLOAT_EQ(monster->transform().position().z, 0);
    EXPECT_NEAR(monster->lifeSlider->transform().position().y, monster->monsterHeight, 1e-5f);
    Seconds(4);  // now within one unit: it stops and strikes about once a second
    const float stopped = monster->transform().position().x;
    EXPECT_LT(stopped, 1);
    const float life = base->lifeCurrent;
    // Without restoring, strikes are the only thing that changes the base's life during the
    // measurement.
    base->baseLifeRestoreSpeed = 0;
    Seconds(3.05f);
    EXPECT_EQ(monster->transform().position().x, stopped);
    // Three strikes of 0.3 are expected in 3.05 s, and the tolerance allows one more or one fewer.
    // The next check then asks for a loss above 0.5, which takes at least two strikes.
    EXPECT_NEAR(base->lifeCurrent, life - 3 * 0.3f, 0.31f);
    EXPECT_LT(base->lifeCurrent, life - 0.5f);
}

// A step only notes where the bar belongs: a drawn frame shows it over its monster, after frames that
// drew nothing too, and a falling monster leaves it where it fell.
TEST_F(MonsterTest, TheLifeBarIsOverItsMonsterInDrawnFramesAndWhereItFell) {
    // Switches drawing off for a scope. The destructor switches it on again even when a failed
    // ASSERT leaves the test early, so later tests are not affected.
    struct DrawingNothing {
        DrawingNothing() { Graphics::enabled = false; }
        ~DrawingNothing() { Graphics::enabled = true; }
    };
    Monster* monster = Spawn("walker", {3, 0, 0});
    Ref<LifeSlider> bar = monster->lifeSlider;
    ASSERT_TRUE(bar);
    // Works out the place anew on each call from where the monster is now, so it must not be
    // called once the monster is destroyed.
    const auto over = [&] { return monster->transform().position() + Vec3::up() * monster->monsterHeight; };
    Seconds(0.5f);
    EXPECT_EQ(bar->transform().position(), over());
    {
        DrawingNothing headless;
        Seconds(0.5f);
    }
    Frames(1);
    EXPECT_EQ(bar->transform().position(), over());

    Vec3 fell;
    {
        DrawingNothing headless;
        Seconds(0.5f);
        // Taken before the killing hit, since the monster is gone after the next frame.
        fell = over();
        monster->Hit(float(monster->lifeMax));
        Frames(1);
    }
    ASSERT_TRUE(bar) << "the bar outlasts its monster a little";
    // No drawn frame has run since the death, so the bar must have been put in place by the fall
    // itself.
    EXPECT_EQ(bar->transform().position(), fell);
}

// The monster keeps its bar's transform between steps: the bar going first must not leave it moving freed memory.
TEST_F(MonsterTest, AMonsterWalksOnAfterItsLifeBarIsGone) {
    Monster* monster = Spawn("walker", {3, 0, 0});
    Frames(2);
    Ref<LifeSlider> bar = monster->lifeSlider;
    ASSERT_TRUE(bar);
    // The object goes in the coming frame, after which the Ref reads as empty while the monster is
    // still walking.
    Destroy(&bar->gameObject());
    Frames(1);
    EXPECT_FALSE(bar);
    const float before = monster->transform().position().x;
    Seconds(0.5f);
    EXPECT_LT(monster->transform().position().x, before);
}

TEST_F(MonsterTest, AfterTheGameIsOverMonstersStandStill) {
    Monster* monster = Spawn("walker", {3, 0, 0});
    Frames(1);
    game->thisGameState = GameManager::GameState::gameOver;
    const Vec3 stopped = monster->transform().position();
    Seconds(1);
    EXPECT_EQ(monster->transform().position(), stopped);
}

TEST_F(MonsterTest, FacesTheBaseFromEitherSideAndStrikesMirroredAtTheMiddle) {
    const Monster* right = Spawn("walker", {3, 0, 0});
    const Monster* left = Spawn("walker", {-3, 0, 0});
    Monster* middle = Spawn("walker", {0, 0, 0.5f});
    Frames(1);
    EXPECT_NEAR(right->monsterSprite->transform().localEulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(left->monsterSprite->transform().localEulerAngles().y, 180, 1e-3f);
    EXPECT_NEAR(middle->monsterSprite->transform().localEulerAngles().y, 0, 1e-3f);
    // Just short of one second, so the next frame carries the timer over and begins a strike. The
    // monster is 0.5 from the base and thus within reach.
    middle->attackTimer = 0.999f;
    Frames(1);    // the strike starts
    Seconds(0.1f);  // the first turn is done
    // At x = 0 neither side is given, so the strike starts from the unturned look and flips to the
    // mirrored one.
    EXPECT_NEAR(middle->monsterSprite->transform().localEulerAngles().y, 180, 0.5f);
}

TEST_F(MonsterTest, TheHammerMakesTheFirstHitHarderAndStuns) {
    relics->hammerCount = 1;
    RegisterMonsterTemplate("hundred", Walker(100));
    Monster* monster = Spawn("hundred", {9, 0, 0});
    Frames(1);
    monster->Hit(10);
    // The first hit of 10 takes 15 with one hammer. The second, below, takes the plain 10 and
    // leaves 75.
    EXPECT_FLOAT_EQ(monster->lifeCurrent, 85);
    EXPECT_TRUE(monster->stun);
    EXPECT_FLOAT_EQ(monster->characterSpeed, 0.3f);
    monster->Hit(10);
    EXPECT_FLOAT_EQ(monster->lifeCurrent, 75);
    // Brackets the stun's length of 1.5 s: still on at 1.45 s, over at 1.55 s.
    Seconds(1.45f);
    EXPECT_TRUE(monster->stun);
    Seconds(0.1f);
    EXPECT_FALSE(monster->stun);
    EXPECT_FLOAT_EQ(monster->characterSpeed, 1);
}

TEST_F(MonsterTest, AHitOfZeroDoesNothingAtAll) {
    // The hammer is there on purpose: if a zero hit counted as a hit, the monster would be
    // stunned.
    relics->hammerCount = 1;
    Monster* monster = Spawn("walker", {9, 0, 0});
    Frames(1);
    monster->Hit(0);
    EXPECT_FALSE(monster->stun);
    EXPECT_FLOAT_EQ(monster->lifePercent(), 1);
}

TEST_F(MonsterTest, AnchorsKillAtTheirShareOfLife) {
    relics->anchorCount = 2;
    RegisterMonsterTemplate("hundred", Walker(100));
    Monster* survivor = Spawn("hundred", {9, 0, 0});
    Monster* victim = Spawn("hundred", {-9, 0, 0});
    // Two anchors kill at 40 % of life. A hit of 59 leaves 41 of 100 and the monster lives; a hit
    // of 60 leaves 40, and its life drops straight to 0.
    survivor->Hit(59);
    victim->Hit(60);
    EXPECT_FLOAT_EQ(survivor->lifeCurrent, 41);
    EXPECT_FALSE(survivor->gameObject().destroyRequested());
    EXPECT_EQ(victim->lifeCurrent, 0);
    EXPECT_TRUE(victim->gameObject().destroyRequested());
}

TEST_F(MonsterTest, BronzeScalesHurtTheStriker) {
    relics->bronzeScalesCount = 2;
    RegisterMonsterTemplate("ten", Walker(10));
    Monster* monster = Spawn("ten", {0.5f, 0, 0});
    Frames(1);
    base->baseLifeRestoreSpeed = 0;
    const float life = base->lifeCurrent;
    // Starts a strike in the next frame, and 0.4 s is too short for a second one. The base
    // therefore loses 0.3 once, and two scales cost the striker 2 of its 10 life once.
    monster->attackTimer = 0.999f;
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(base->lifeCurrent, life - 0.3f);
    EXPECT_FLOAT_EQ(monster->lifeCurrent, 8);
}

TEST_F(MonsterTest, SlowsAndStunsDoNotAdd) {
    Monster* monster = Spawn("walker", {9, 0, 0});
    Frames(1);
    monster->Slowed();
    EXPECT_FLOAT_EQ(monster->characterSpeed, 0.6f);
    monster->Stun();
    EXPECT_FLOAT_EQ(monster->characterSpeed, 0.3f) << "a stun wins over a slow";
    monster->Slowed();
    EXPECT_FLOAT_EQ(monster->characterSpeed, 0.3f) << "a slow during a stun changes nothing";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(monster->characterSpeed, 1) << "the slow begun before the stun still ends on its own";
    EXPECT_TRUE(monster->stun);
    // The first stun alone would end at 1.5 s. Renewed at 0.6 s, it lasts until 2.1 s, so it is
    // still on at 2.0 s and over at 2.2 s.
    monster->Stun();  // the stun lasts 1.5 s from the latest
    Seconds(1.4f);
    EXPECT_TRUE(monster->stun);
    Seconds(0.2f);
    EXPECT_FALSE(monster->stun);
}

TEST_F(MonsterTest, ASlowedMonsterWalksSlower) {
    Monster* slowed = Spawn("walker", {5, 0, 0});
    Monster* normal = Spawn("walker", {-5, 0, 0});
    Frames(1);
    const float slowedFrom = slowed->transform().position().x, normalFrom = normal->transform().position().x;
    slowed->Slowed();
    Seconds(0.4f);
    // The two walk towards each other from opposite sides, so the differences are taken in
    // opposite order to make both distances positive.
    EXPECT_NEAR(slowedFrom - slowed->transform().position().x, 0.6f * (normal->transform().position().x - normalFrom),
                1e-4f);
}

TEST_F(MonsterTest, DeathPaysTheValueWithTheRelicFactorOnce) {
    relics->moreMonsterValueCount = 2;  // x 1.3
    MonsterTemplateData data = Walker(3);
    data.monsterValue = 2;
    RegisterMonsterTemplate("rich", data);
    Monster* monster = Spawn("rich", {2, 0, 0});
    Frames(1);
    monster->Hit(5);
    monster->Hit(5);  // a second hit in the same frame hits a dead monster
    // A value of 2 with the factor 1.3 makes 2.6: two whole gold are paid now, and the remaining
    // 0.6 stays in monsterValueTotal. A second payment for the dead monster would show in all
    // three checks.
    EXPECT_EQ(director->currentWaveDataSettement()->goldFromMonster, 2);
    EXPECT_NEAR(director->monsterValueTotal, 0.6f, 1e-5f);
    EXPECT_EQ(scene->FindObjectsOfType<Coin>().size(), 2u);
    Frames(1);
    EXPECT_EQ(MonsterCount(), 0u);
}

TEST_F(MonsterTest, QueriesSeeOnlyAvailableMonstersInsideTheRange) {
    EXPECT_FALSE(MonsterManager::monstersInView()) << "no monster object at all";
    EXPECT_EQ(MonsterManager::randomMonster(), nullptr);
    EXPECT_FALSE(MonsterManager::randomEnemiesList(3));
    Monster* far = Spawn("walker", {9, 0, 0});
    // With a monster on the field the query returns a list, though an empty one here, because 9
    // units is out of view. With no monster at all it returned no value.
    ASSERT_TRUE(MonsterManager::monstersInView());
    EXPECT_TRUE(MonsterManager::monstersInView()->empty());
    EXPECT_EQ(MonsterManager::closestMonster({9, 0, 0}), nullptr);

    Monster* a = Spawn("walker", {0, 0, 2});
    Monster* b = Spawn("walker", {0, 0, -2});
    Monster* c = Spawn("walker", {3, 0, 0});
    Monster* hidden = Spawn("walker", {1, 0, 0});
    hidden->available = false;
    EXPECT_EQ(*MonsterManager::monstersInView(), (std::vector<Monster*>{a, b, c}));
    // The hidden monster is nearer, at distance 1 against 2, so this also shows that unavailable
    // ones are skipped.
    EXPECT_EQ(MonsterManager::closestMonster({0, 0, 0}), a) << "equal distances: the first in the list";
    EXPECT_EQ(MonsterManager::closestMonster({2, 0, 0}), c);
    // Both a and b stand exactly at 2 and fall out; with a lower bound of 1.9 they are in.
    EXPECT_EQ(MonsterManager::monstersInRangeAAndB(2, 3.5f), std::vector<Monster*>{c}) << "both bounds exclusive";
    EXPECT_EQ(MonsterManager::monstersInRangeAAndB(1.9f, 3.5f), (std::vector<Monster*>{a, b, c}));
    const auto two = MonsterManager::randomEnemiesList(2);
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2u);
    EXPECT_NE((*two)[0], (*two)[1]);
    // Asking for more than there are gives each monster in view once, without repeats to fill up
    // the number.
    EXPECT_EQ(MonsterManager::randomEnemiesList(10)->size(), 3u);
    for (int i = 0; i < 20; ++i) EXPECT_NE(MonsterManager::randomMonster(), far);
}

TEST_F(MonsterTest, ClearingTheFieldRemovesMonstersBarsAndBullets) {
    Spawn("walker", {3, 0, 0});
    Spawn("walker", {-3, 0, 0});
    Instantiate(Resources::LoadTemplate("Prefab/MonsterBullets/MonsterShooterBullet"), {4, 0, 4}, Quat::identity());
    Instantiate(Resources::LoadTemplate("Prefab/DiamondDrop"), {0, 0, 0}, Quat::identity());
    MonsterManager::DestroyAliveMonsters();
    // Clearing only requests the removal; the objects are gone after one frame.
    Frames(1);
    EXPECT_EQ(MonsterCount(), 0u);
    EXPECT_TRUE(scene->FindObjectsOfType<LifeSlider>().empty());
    EXPECT_TRUE(scene->FindObjectsOfType<MonsterShooterBullet>().empty());
    EXPECT_TRUE(scene->FindObjectsOfType<DiamondDrop>().empty());
}

}  // namespace
}  // namespace df::test
