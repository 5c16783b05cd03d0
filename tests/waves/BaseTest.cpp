// The base: life from the stats, restore, the life arc and its ticks, hits, death, switching the
// battlefield on and off, and the robots' deliveries.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/LineRenderer.h"
#include "fx/GetMineralValueText.h"
#include "tests/waves/WavesFixture.h"
#include "waves/BaseLifeSlider.h"
#include "waves/DiamondDrop.h"

namespace df::test {
namespace {

struct BaseTest : WavesTest {
    // Both helpers follow pointers without a check, so they can be used only once the fixture has
    // built the base and its display.
    BaseLifeSlider& display() { return *base->baseLifeSlider; }
    const LineRenderer& arc() { return *display().lifeCircleValueLine; }
};

TEST_F(BaseTest, StartsFullFromTheStatsAndSwitchedOff) {
    EXPECT_FLOAT_EQ(base->lifeMax, DataManager::getCurrentValueByString("baseLifeMax"));
    EXPECT_FLOAT_EQ(base->lifeCurrent, base->lifeMax);
    // Life is filled although the base is off: starting sets the numbers, and SwitchOn later makes
    // the objects visible.
    EXPECT_FALSE(base->baseSelf->activeSelf());
    EXPECT_FALSE(base->baseShadow->activeSelf());
    EXPECT_FALSE(base->weaponsRoot->activeSelf());
    EXPECT_FALSE(display().gameObject().activeSelf());
    // The arc is drawn in full even while its object is inactive, so it is right from the first
    // frame it is seen.
    EXPECT_EQ(arc().positionCount(), BaseLifeSlider::kArcPoints);
}

TEST_F(BaseTest, SwitchingOnBeginsTheRound) {
    game->thisGameState = GameManager::GameState::inSpace;
    // A wave index away from the start makes the reset visible. Without it the last check could
    // pass with nothing done.
    director->waveIndex = 7;
    base->SwitchOn();
    EXPECT_TRUE(base->baseSelf->activeSelf());
    EXPECT_TRUE(base->weaponsRoot->activeSelf());
    EXPECT_TRUE(display().gameObject().activeSelf());
    EXPECT_EQ(game->thisGameState, GameManager::GameState::playing);
    EXPECT_EQ(director->waveIndex, director->waveIndexStart);
}

TEST_F(BaseTest, TenLifeShowsTwoTicksAtThreeQuartersAndTheEndOfTheTurn) {
    ASSERT_EQ(base->lifeMax, 10);
    // There is one tick for 5 life. The arc covers the half turn from pi to 2 pi, so two ticks
    // stand half a pi apart, at 1.5 pi and 2 pi, with x from the cosine and z from the sine.
    ASSERT_EQ(display().separatorsList.size(), 2u);
    const Vec3 first = display().separatorsList[0]->transform().localPosition();
    const Vec3 second = display().separatorsList[1]->transform().localPosition();
    EXPECT_NEAR(first.x, 0, 1e-5f);  // 1.5 pi
    EXPECT_NEAR(first.z, -BaseLifeSlider::kRadius, 1e-5f);
    EXPECT_NEAR(second.x, BaseLifeSlider::kRadius, 1e-5f);  // 2 pi
    EXPECT_NEAR(second.z, 0, 1e-5f);
    // Each tick looks outwards along its radius.
    EXPECT_NEAR(Vec3::Dot(display().separatorsList[0]->transform().forward(), {0, 0, -1}), 1, 1e-5f);
}

TEST_F(BaseTest, TheArcShortensWithLifeFromTheFarEnd) {
    struct Case {
        float percent;
        int points;
    };
    // The number of points is 30 times the share of life with the fraction dropped: a share of
    // 0.033 gives 0.99 and so no point, while 1/30 still gives one.
    for (auto [percent, points] : {Case{1, 30}, Case{0.5f, 15}, Case{1.0f / 30, 1}, Case{0.033f, 0}, Case{0, 0}}) {
        display().SetLifeCircleLine(percent);
        EXPECT_EQ(arc().positionCount(), points) << percent;
    }
    // The last case left the arc empty, so it is drawn in full again before its points are read.
    display().SetLifeCircleLine(1);
    // The 30 points have 29 gaps, so point k stands at pi + k × pi / 29. Point 15 is just past the
    // middle, where z is close to -0.5.
    EXPECT_NEAR(arc().GetPosition(0).x, -0.5f, 1e-5f);    // angle pi
    EXPECT_NEAR(arc().GetPosition(29).x, 0.5f, 1e-5f);    // angle 2 pi
    EXPECT_NEAR(arc().GetPosition(29).z, 0, 1e-5f);
    EXPECT_LT(arc().GetPosition(15).z, -0.49f);            // the half towards the camera
    for (int k = 0; k < 30; ++k) EXPECT_NEAR(arc().GetPosition(k).magnitude(), 0.5f, 1e-5f);
}

TEST_F(BaseTest, HitsCostLifeAndLifeRestoresAtTheStatSpeed) {
    base->Hit(4);
    EXPECT_FLOAT_EQ(base->lifeCurrent, 6);
    // With 6 of 10 life the arc has 0.6 × 30 = 18 points, and it is redrawn within the hit.
    EXPECT_EQ(arc().positionCount(), 18);
    Seconds(10);
    EXPECT_NEAR(base->lifeCurrent, 6 + 10 * base->baseLifeRestoreSpeed, 1e-3f);
    // Life is put a hair below the maximum, so a second of restoring would carry it over if it
    // were not capped.
    base->lifeCurrent = base->lifeMax - 0.001f;
    Seconds(1);
    EXPECT_FLOAT_EQ(base->lifeCurrent, base->lifeMax) << "never above the maximum";
}

TEST_F(BaseTest, AHigherMaximumRedrawsTheTicksAtOnceButLifeOnlyClimbs) {
    // Each level adds 5 to the base value of 10. GetData must be called afterwards, because the
    // base keeps its own copy of the maximum.
    DataManager::baseLifeMaxLevel = 2;  // 20
    base->GetData();
    EXPECT_FLOAT_EQ(base->lifeMax, 20);
    EXPECT_EQ(display().separatorsList.size(), 4u);
    EXPECT_FLOAT_EQ(base->lifeCurrent, 10);
    // The old ticks need a frame to go. Counted too early, the two old ones and the four new ones
    // would make six.
    Frames(1);
    size_t ticks = 0;
    for (Transform* child : display().transform().children()) ticks += child->gameObject().activeSelf();
    EXPECT_EQ(ticks, 4u) << "the old ticks are gone";
    // Life is read after that frame, as the restoring has already begun and would otherwise shift
    // the expected sum.
    const float life = base->lifeCurrent;
    Seconds(2);
    EXPECT_NEAR(base->lifeCurrent, life + 2 * base->baseLifeRestoreSpeed, 1e-4f);
}

TEST_F(BaseTest, DeathEndsTheRoundSpraysHalfTheDiamondsAndLosesTheGold) {
    base->SwitchOn();
    wallet->coinCount = 40;
    wallet->diamondCount = 7;
    // The hit is one point larger than the life left, so the check for exactly 0 shows that life
    // does not go negative.
    base->Hit(base->lifeCurrent + 1);
    EXPECT_EQ(base->lifeCurrent, 0);
    EXPECT_EQ(game->thisGameState, GameManager::GameState::gameOver);
    EXPECT_FALSE(base->baseSelf->activeSelf());
    EXPECT_EQ(scene->FindObjectsOfType<DiamondDrop>().size(), 3u);
    // Half of 7 is rounded down on both sides: three diamonds are kept and three lie on the
    // ground, one in each drop.
    EXPECT_EQ(wallet->diamondCount, 3) << "half kept at keep-percent level 0, rounded down";
    EXPECT_EQ(wallet->coinCount, 0);
    ASSERT_TRUE(base->baseDestroyedRuin);
    ASSERT_TRUE(base->lastDeath);
    // The record of the death holds the 40 gold although the wallet is empty by now, so it has to
    // be filled before the gold is taken.
    EXPECT_EQ(base->lastDeath->goldLost, 40);
    EXPECT_EQ(base->lastDeath->diamondsKept, 3);

    base->Hit(1);  // after the game is over a hit only shakes
    EXPECT_EQ(base->lifeCurrent, 0);

    base->ResetBase();
    Frames(1);
    EXPECT_FALSE(base->baseDestroyedRuin);
    EXPECT_FLOAT_EQ(base->lifeCurrent, base->lifeMax);
}

// Thousands of carried diamonds: the drops are capped, and between them they carry the same half.
TEST_F(BaseTest, AFallenBaseSpraysAtMostACapOfDropsCarryingEveryLostDiamond) {
    struct Case {
        int32_t carried, drops, lost;
    };
    // The first three cases reach the cap: 81 carried means 40 lost, and 85 means 42, which the
    // same number of drops must share. Below the cap each drop carries one diamond, and half of 1
    // rounds down to none.
    for (const Case& c : {Case{2000, Base::kMaxDiamondDrops, 1000}, Case{85, Base::kMaxDiamondDrops, 42},
                          Case{81, Base::kMaxDiamondDrops, 40}, Case{9, 4, 4}, Case{1, 0, 0}}) {
        SCOPED_TRACE(c.carried);
        // Drops from the case before would be counted with the new ones. They are destroyed here,
        // and the frame further down lets them go.
        for (DiamondDrop* old : scene->FindObjectsOfType<DiamondDrop>()) Destroy(&old->gameObject());
        base->ResetBase();
        // The case before ended in game over, where a hit no longer costs life, so the state is
        // set back before the next fall.
        game->thisGameState = GameManager::GameState::playing;
        Frames(1);
        base->SwitchOn();
        wallet->diamondCount = c.carried;
        base->Hit(base->lifeCurrent + 1);

        const auto drops = scene->FindObjectsOfType<DiamondDrop>();
        EXPECT_EQ(int32_t(drops.size()), c.drops);
        // The least starts at the carried number and the most at zero, so the first drop replaces
        // both.
        int32_t total = 0, least = c.carried, most = 0;
        for (const DiamondDrop* drop : drops) {
            total += drop->diamonds;
            least = std::min(least, drop->diamonds);
            most = std::max(most, drop->diamonds);
        }
        EXPECT_EQ(total, c.lost);
        // Without drops the two limits still hold their starting values, and their difference
        // would say nothing.
        if (!drops.empty()) {
            EXPECT_LE(most - least, 1) << "shared out evenly";
        }
        // Despite its name this field counts diamonds and not objects: with 2000 carried it is
        // 1000, however few drops lie on the ground.
        EXPECT_EQ(base->lastDeath->diamondDrops, c.lost);
        EXPECT_EQ(wallet->diamondCount, c.carried / 2) << "what is kept does not change";
    }
}

// A stray D under a WASD hand must not wipe a player's round.
TEST_F(BaseTest, TheDKeyDestroysTheBaseEvenBetweenWavesInADeveloperRunOnly) {
    base->SwitchOn();
    // No wave is running at this point, so the key has to work without any monsters on the field.
    ASSERT_EQ(director->thisGameState, MonsterManager::GameState::MiningTime);
    const auto pressD = [this] {
        Input::FeedKey(Key::D, true);
        Frames(1);
        Input::FeedKey(Key::D, false);
        Frames(1);
    };
    pressD();
    EXPECT_EQ(game->thisGameState, GameManager::GameState::playing);
    EXPECT_FALSE(base->baseDestroyedRuin);
    // The flag is static and would stay on for later tests, so it is switched off right after the
    // key press and before the checks.
    Application::developerMode = true;
    pressD();
    Application::developerMode = false;
    EXPECT_EQ(game->thisGameState, GameManager::GameState::gameOver);
    EXPECT_TRUE(base->baseDestroyedRuin);
}

TEST_F(BaseTest, DeliveriesPayTheMeanMineralValue) {
    // A value of 1.25 is paid in whole pieces: 1 in three of four deliveries and 2 in the fourth,
    // on average. The mean is 0.75 × 1 + 0.25 × 2 = 1.25.
    base->goldMineralValue = 1.25f;
    int twos = 0;
    const int deliveries = 4000;
    for (int i = 0; i < deliveries; ++i) {
        const int amount = base->MineralAmount();
        ASSERT_TRUE(amount == 1 || amount == 2) << amount;
        twos += amount == 2;
    }
    // The share of twos is random. Over 4000 deliveries its standard deviation is about 0.007, so
    // a margin of 0.03 is more than four times that and rarely fails by chance.
    EXPECT_NEAR(float(twos) / deliveries, 0.25f, 0.03f);

    // The amounts are random, so the wallet's gain since this point is compared with the wave's
    // record instead of a fixed number. Ten deliveries of 1 or 2 must lie between 10 and 20.
    const int gold = wallet->coinCount, diamonds = wallet->diamondCount;
    for (int i = 0; i < 10; ++i) base->GetGoldMineral();
    for (int i = 0; i < 10; ++i) base->GetDiamondMineral();
    const WaveDataSettlement& record = *director->currentWaveDataSettement();
    EXPECT_EQ(wallet->coinCount - gold, record.goldFromMine);
    EXPECT_EQ(wallet->diamondCount - diamonds, record.diamondFromMine);
    EXPECT_GE(record.goldFromMine, 10);
    EXPECT_LE(record.goldFromMine, 20);
    // Ten gold and ten diamond deliveries leave one label each, whatever the amount was.
    EXPECT_EQ(scene->FindObjectsOfType<GetMineralValueText>().size(), 20u);
    Seconds(1.1f);
    EXPECT_TRUE(scene->FindObjectsOfType<GetMineralValueText>().empty()) << "each label lives a second";
}

}  // namespace
}  // namespace df::test
