// The stunning missile launcher: a held charge, the volley's aim points along the base-monster line,
// and the missiles' burst that hurts and stuns.
#include <gtest/gtest.h>

#include <map>

#include "tests/weapons/RelicWeaponsFixture.h"
#include "weapons/StunedMissile.h"
#include "weapons/StunedMissileLuncher.h"

namespace df::test {
namespace {

// Steps one frame at a time because missiles may burst while later ones are still being launched.
// try_emplace keeps the aim from the first sighting and ignores later ones, and the ordered map
// turns creation order into launch order.
struct StunedMissileLuncherTest : RelicWeaponsTest {
    // The aim point of every missile launched in the next frames, in launch order.
    std::vector<float> AimsAlongX(int frames) {
        std::map<uint64_t, float> aims;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            for (StunedMissile* missile : scene->FindObjectsOfType<StunedMissile>())
                aims.try_emplace(missile->creationOrder(), missile->targetPos.x);
        }
        std::vector<float> out;
        for (const auto& [order, x] : aims) out.push_back(x);
        return out;
    }
};

// With the base at the origin and the monster at x = 3.5, each aim is 3.5 plus an offset along x.
// Two missiles fall 0.1 short, one on the monster and one 0.2 beyond; the second relic adds one at
// 0.5 beyond, x = 4.0.
TEST_F(StunedMissileLuncherTest, TheVolleyIsLaidAlongTheLineThroughTheClosestMonster) {
    constexpr float kMonsterX = 3.5f;
    struct Case {
        int32_t count;
        std::vector<float> offsets;
    };
    for (const Case& c : {Case{1, {-0.1f, -0.1f, 0, 0.2f}}, Case{2, {-0.1f, -0.1f, 0, 0.2f, 0.5f}}}) {
        Monster* monster = Post({kMonsterX, 0, 0});
        auto* luncher = RelicWeapon<StunedMissileLuncher>(&RelicManager::stunedMissileLuncherCount, c.count);
        luncher->timer = StunedMissileLuncher::kChargeThreshold + 0.01f;
        // The wait grows with the volley, 4 * 5 + 2 = 22 frames or 5 * 5 + 2 = 27, so the last
        // missile has been launched before the aims are counted.
        const std::vector<float> aims = AimsAlongX(int(c.offsets.size()) * 5 + 2);
        ASSERT_EQ(aims.size(), c.offsets.size()) << "count " << c.count;
        for (size_t i = 0; i < aims.size(); ++i) EXPECT_NEAR(aims[i], kMonsterX + c.offsets[i], 1e-4f) << i;
        // Launcher and monster are removed, then the frames below let the flying missiles finish.
        // The next case then starts on an empty field and counts its own volley alone.
        Destroy(&luncher->gameObject());
        Destroy(&monster->gameObject());
        Frames(60);
    }
}

// Once begun, a volley no longer needs its target. The monster is removed after the first frame,
// and the four missiles of one relic must still be found, the first of them already in the air.
TEST_F(StunedMissileLuncherTest, TheVolleyRunsItsFullCountAfterItsTargetDies) {
    Monster* monster = Post({3, 0, 0});
    auto* luncher = RelicWeapon<StunedMissileLuncher>(&RelicManager::stunedMissileLuncherCount, 1);
    luncher->timer = StunedMissileLuncher::kChargeThreshold + 0.01f;
    Frames(1);
    Destroy(&monster->gameObject());
    EXPECT_EQ(AimsAlongX(20).size(), 4u);
}

// The first ten frames show that the charge is not spent on a monster out of view. The second
// monster, at distance 2, releases it on the next frame, with one missile at once and the timer
// back at zero.
TEST_F(StunedMissileLuncherTest, AFullChargeWaitsForAMonsterInView) {
    Post(kOutOfView);
    auto* luncher = RelicWeapon<StunedMissileLuncher>(&RelicManager::stunedMissileLuncherCount, 1);
    luncher->timer = StunedMissileLuncher::kChargeThreshold + 0.01f;
    Frames(10);
    EXPECT_EQ(Count<StunedMissile>(), 0u);
    EXPECT_GT(luncher->timer, StunedMissileLuncher::kChargeThreshold);
    Post({2, 0, 0});
    Frames(1);
    EXPECT_EQ(Count<StunedMissile>(), 1u) << "the first missile leaves at once";
    EXPECT_FLOAT_EQ(luncher->timer, 0);
}

// A monster is in view, so the missing relic is the one thing holding the launcher back. Its timer
// must stand still too, or a relic gained later would find a charge already built up.
TEST_F(StunedMissileLuncherTest, WithoutItsRelicTheLauncherDoesNothing) {
    Post({2, 0, 0});
    auto* luncher = RelicWeapon<StunedMissileLuncher>(&RelicManager::stunedMissileLuncherCount, 0);
    const float start = luncher->timer;
    Frames(100);
    EXPECT_FLOAT_EQ(luncher->timer, start);
    EXPECT_EQ(Count<StunedMissile>(), 0u);
}

// Damage and stun reach the monster on the aim point but not the one 2 units from it, so the
// burst's radius is below 2.
TEST_F(StunedMissileLuncherTest, AMissileBurstsOnItsPointHurtingAndStunningWhatIsNear) {
    Monster* near = Post({2, 0, 0});
    Monster* far = Post({2, 0, 2});
    auto* missile = Make<StunedMissile>(StunedMissileLuncher::kMissileTemplatePath, {0, 0.5f, 0});
    // Given before the first frame, so the missile heads for this point from the start of its
    // flight.
    missile->targetPos = {2, 0, 0};
    // Ends with the burst itself, so no further frames pass before the stun is checked. The frame
    // limit makes a missile that never arrives fail the count below instead of looping for ever.
    for (int frame = 0; frame < 150 && Count<StunedMissile>() > 0; ++frame) Frames(1);
    EXPECT_EQ(Count<StunedMissile>(), 0u);
    EXPECT_FLOAT_EQ(Lost(near), StunedMissile::kDamage);
    EXPECT_TRUE(near->stuned);
    EXPECT_FLOAT_EQ(Lost(far), 0);
    EXPECT_FALSE(far->stuned);
}

}  // namespace
}  // namespace df::test
