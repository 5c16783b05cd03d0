// The lightning fence's band and the tesla tower's chain discharges.
#include "engine/render/LineRenderer.h"
#include "tests/weapons/WeaponsFixture.h"
#include "weapons/LightningChainBullet.h"
#include "weapons/LightningFenceController.h"
#include "weapons/RelicFactors.h"
#include "weapons/TeslaTowerController.h"

namespace df::test {
namespace {

using Type = WeaponDamageSlider::WeaponDamageSliderType;

// Checks two electric weapons that charge a timer to a threshold and strike monsters in view. The
// fence hits those in a band around the base, between rangeInside and rangeOutSide, while the
// tower's Fire makes a LightningChainBullet that jumps from monster to monster. Tests of timing go
// through UntilCharged or a wave held back by Rest and released by Fight; tests of the chain's
// path call Fire directly and step one frame, after which the line's points and the damage can be
// read.
struct LightningTest : WeaponsTest {
    LightningFenceController* Fence() { return Make<LightningFenceController>(BuildLightningFence()); }
    TeslaTowerController* Tower(Vec3 position = {}) { return Make<TeslaTowerController>(BuildTeslaTower(), position); }
    // Runs until the first strike of a weapon whose charge starts at 0.
    void UntilCharged(float threshold, float rate) { Seconds(threshold / rate + 0.05f); }
    // Reads the stat and the relic multiplier at each call, so relics must be set before an
    // expected value is taken.
    static float FenceDamage() {
        return DataManager::getCurrentValueByString("lightningDamage") * RelicFactors::electricDamageMultiplier();
    }
};

TEST_F(LightningTest, TheFenceStrikesOnlyStrictlyInsideItsBand) {
    LightningFenceController* fence = Fence();
    Frames(1);
    const float inside = LightningFenceController::rangeInside(), outside = LightningFenceController::rangeOutSide();
    // Both edges are open: a monster exactly at rangeInside or rangeOutSide is spared, while one
    // 0.05 beyond the inner edge or 0.01 short of the outer one is struck.
    Monster* onInner = Post({inside, 0, 0});
    Monster* justIn = Post({0, 0, inside + 0.05f});
    Monster* nearOuter = Post({-(outside - 0.01f), 0, 0});
    Monster* onOuter = Post({0, 0, -outside});
    Monster* within = Post({inside - 0.5f, 0, 0});
    UntilCharged(LightningFenceController::kChargeThreshold, fence->fireSpeed);
    EXPECT_EQ(Lost(onInner), 0);
    EXPECT_EQ(Lost(onOuter), 0);
    EXPECT_EQ(Lost(within), 0);
    EXPECT_NEAR(Lost(justIn), FenceDamage(), 1e-3f);
    EXPECT_NEAR(Lost(nearOuter), FenceDamage(), 1e-3f);
    EXPECT_EQ(justIn->characterSpeed, 0.6f) << "a struck monster is slowed";
}

TEST_F(LightningTest, ALengthBeyondTheRangeMakesTheBandCoverEveryMonsterInView) {
    DataManager::lightningLengthLevel = 12;
    // The test rests on this: distances are never negative, so a negative inner edge leaves no
    // hole around the base. The monster at (0.5, 0, 0.9), about 1.03 from the base, is then inside
    // the band.
    ASSERT_LT(LightningFenceController::rangeInside(), 0);
    LightningFenceController* fence = Fence();
    Frames(1);
    Monster* atTheBase = Post({0.5f, 0, 0.9f});
    Monster* outOfView = Post({0, 0, -5});
    UntilCharged(LightningFenceController::kChargeThreshold, fence->fireSpeed);
    EXPECT_NEAR(Lost(atTheBase), FenceDamage(), 1e-3f);
    EXPECT_EQ(Lost(outOfView), 0);
}

TEST_F(LightningTest, TheFenceHoldsBetweenWavesAndStrikesOnTheFirstStepOfTheNext) {
    WeaponDamageSlider* bar = Bar(Type::lightning);
    relics->superBatteryCount = 2;
    Rest();
    LightningFenceController* fence = Fence();
    Monster* target = Post({0, 0, 3.6f});
    Seconds(5);
    EXPECT_EQ(Lost(target), 0);
    // The charge grows past the threshold while the wave is held, which is why a single step after
    // Fight is enough for the strike.
    EXPECT_GT(fence->timer, LightningFenceController::kChargeThreshold);
    Fight();
    Frames(1);
    EXPECT_NEAR(Lost(target), FenceDamage(), 1e-3f);
    EXPECT_FLOAT_EQ(bar->damageTotal, FenceDamage());
    EXPECT_EQ(fence->timer, 0);
}

TEST_F(LightningTest, TheRingIsCentredOnTheBaseWhereverTheFenceStands) {
    LightningFenceController* fence = Fence();
    fence->transform().SetPosition({-3.6f, 0, 0});
    // Called by hand because no frame has run since the fence was moved.
    fence->UpdateLightningLine();
    const LineRenderer& ring = *fence->lightningLine;
    ASSERT_EQ(ring.positionCount(), LightningFenceController::kRingPointCount);
    // The points are local to the line, so they go through TransformPoint before their distance
    // from the world origin is measured. A ring drawn around the fence itself would miss by up to
    // 3.6.
    for (int i = 0; i < ring.positionCount(); ++i)
        EXPECT_NEAR(ring.transform().TransformPoint(ring.GetPosition(i)).magnitude(), LightningFenceController::rangeInside(), 1e-4f);
    // The last point repeats the first, which closes the ring.
    EXPECT_NEAR(Vec3::Distance(ring.GetPosition(0), ring.GetPosition(ring.positionCount() - 1)), 0, 1e-4f);
}

TEST_F(LightningTest, TheChainStartsAtTheBaseAndJumpsToTheClosestOfTheRest) {
    TeslaTowerController* tower = Tower({-0.66f, 0, -0.3f});
    Frames(1);
    Monster* nearTower = Post({-1.6f, 0, -0.3f});  // 1.63 from the base, nearest the tower
    // The chain begins here because it measures from the base: 1.5 against 1.63 for nearTower.
    // Measured from the tower, nearTower would win with 0.94. From nearBase the jump to next is
    // about 1.04 and to nearTower about 3.11, which gives the order checked below.
    Monster* nearBase = Post({1.5f, 0, 0});
    Monster* next = Post({2.5f, 0, 0.3f});
    tower->Fire();
    Frames(1);
    const auto* chain = scene->FindObjectOfType<LightningChainBullet>();
    ASSERT_NE(chain, nullptr);
    const LineRenderer& line = *chain->lightningLine;
    // One point for the start at the fire point and one for each of the three monsters.
    ASSERT_EQ(line.positionCount(), 4);
    const Vec3 origin = chain->transform().position();
    EXPECT_EQ(origin, tower->firePoint->position());
    EXPECT_EQ(line.GetPosition(0), Vec3::zero());
    // Line points are relative to the chain, so its origin is added before comparing with a world
    // position.
    EXPECT_EQ(line.GetPosition(1) + origin, nearBase->transform().position());
    EXPECT_EQ(line.GetPosition(2) + origin, next->transform().position());
    EXPECT_EQ(line.GetPosition(3) + origin, nearTower->transform().position());
    for (const Monster* struck : {nearTower, nearBase, next}) EXPECT_TRUE(struck->stun);
}

TEST_F(LightningTest, TheChainStrikesAtMostTheTruncatedLengthAndEachMonsterOnce) {
    WeaponDamageSlider* bar = Bar(Type::teslaTower);
    TeslaTowerController* tower = Tower();
    Frames(1);
    const int length = int(DataManager::getCurrentValueByString("teslaTowerLength"));
    std::vector<Monster*> monsters;
    // Makes one monster more than the chain can strike, in a row 0.5 apart. Starting from the base
    // the chain works outwards, so the last one made is the one left over.
    for (int i = 0; i <= length; ++i) monsters.push_back(Post({1.2f + 0.5f * float(i), 0, 0}));
    tower->Fire();
    Frames(1);
    int struck = 0;
    for (const Monster* m : monsters) struck += Lost(m) > 0;
    EXPECT_EQ(struck, length);
    EXPECT_EQ(Lost(monsters.back()), 0) << "the farthest is left";
    // The start takes one point, so length strikes give length + 1 points.
    EXPECT_EQ(scene->FindObjectOfType<LightningChainBullet>()->lightningLine->positionCount(), length + 1);
    const float damage = DataManager::getCurrentValueByString("teslaTowerDamage");
    EXPECT_NEAR(Lost(monsters.front()), damage, 1e-2f);
    EXPECT_FLOAT_EQ(bar->damageTotal, damage * float(length));
}

TEST_F(LightningTest, WithFewerMonstersThanTheLengthEachIsStruckOnce) {
    TeslaTowerController* tower = Tower();
    Frames(1);
    Monster* a = Post({1.5f, 0, 0});
    Monster* b = Post({-2, 0, 0});
    tower->Fire();
    Frames(1);
    const float damage = DataManager::getCurrentValueByString("teslaTowerDamage");
    EXPECT_NEAR(Lost(a), damage, 1e-2f);
    EXPECT_NEAR(Lost(b), damage, 1e-2f);
    EXPECT_EQ(scene->FindObjectOfType<LightningChainBullet>()->lightningLine->positionCount(), 3);
}

TEST_F(LightningTest, AChainShowsHalfASecondOrASecondWhenThereIsNoMonsterAtAll) {
    TeslaTowerController* tower = Tower();
    Frames(1);
    tower->Fire();
    Frames(1);
    EXPECT_TRUE(LogBuffer::Contains("lightning chain bullet"));
    // A chain that had struck something would be gone by now; this one found no monster and must
    // still be there.
    Seconds(LightningChainBullet::kChainShowSeconds + 0.1f);
    EXPECT_EQ(Count<LightningChainBullet>(), 1u) << "nothing to strike: it stays its full second";
    Seconds(0.5f);
    EXPECT_EQ(Count<LightningChainBullet>(), 0u);

    Post({2, 0, 0});
    tower->Fire();
    Frames(1);
    // Only just longer than the short display time, so a chain that struck and still stayed for
    // the full second would be caught.
    Seconds(LightningChainBullet::kChainShowSeconds + 0.02f);
    EXPECT_EQ(Count<LightningChainBullet>(), 0u);
}

TEST_F(LightningTest, TriggerAgainOfOneAlwaysGivesASecondDischargeAndOfZeroAlmostNever) {
    for (auto [level, discharges] : {std::pair{10, 2u}, std::pair{0, 1u}}) {
        SCOPED_TRACE(level);
        DataManager::teslaTowerTriggerAgainLevel = level;
        TeslaTowerController* tower = Tower();
        Post({2, 0, 0});
        UntilCharged(TeslaTowerController::kChargeThreshold, DataManager::getCurrentValueByString("teslaTowerSpeed"));
        // Fire resets the timer, so a value well under the threshold shows the first discharge has
        // happened and the delay below starts near it.
        ASSERT_LT(tower->timer, TeslaTowerController::kChargeThreshold / 2) << "it has fired";
        // The wait must outlast the repeat delay but end before the first chain fades, since both
        // chains are counted together.
        Seconds(TeslaTowerController::kTriggerAgainDelay + 0.02f);
        EXPECT_EQ(Count<LightningChainBullet>(), discharges);
        Destroy(&tower->gameObject());
        // A chain lasts a second at most, so after 1.1 none is left to disturb the count of the
        // next case.
        Seconds(1.1f);
    }
}

TEST_F(LightningTest, TheTowerHoldsBetweenWavesWithItsChargeFull) {
    Rest();
    TeslaTowerController* tower = Tower();
    Post({2, 0, 0});
    Seconds(10);
    EXPECT_EQ(Count<LightningChainBullet>(), 0u);
    EXPECT_GT(tower->timer, TeslaTowerController::kChargeThreshold);
    Fight();
    Frames(1);
    EXPECT_EQ(Count<LightningChainBullet>(), 1u);
}

}  // namespace
}  // namespace df::test
