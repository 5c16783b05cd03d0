// The stunning missile launcher: a held charge, the volley's aim points along the base-monster line,
// and the missiles' burst that hurts and stuns.
#include <gtest/gtest.h>

#include <map>

#include "tests/weapons/RelicWeaponsFixture.h"
#include "weapons/StunMissile.h"
#include "weapons/StunMissileLauncher.h"

namespace df::test {
namespace {

// Runs frame by frame and notes each missile's aim the first time it is seen. Looking only at the
// end would miss the missiles that had burst by then. The map is keyed by creation order, so a
// missile seen in many frames counts once and the result comes out in launch order.
struct StunMissileLauncherTest : RelicWeaponsTest {
    // The aim point of every missile launched in the next frames, in launch order.
    std::vector<float> AimsAlongX(int frames) {
        std::map<uint64_t, float> aims;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            for (StunMissile* missile : scene->FindObjectsOfType<StunMissile>())
                aims.try_emplace(missile->creationOrder(), missile->targetPos.x);
        }
        std::vector<float> out;
        for (const auto& [order, x] : aims) out.push_back(x);
        return out;
    }
};

// The monster is on the x axis, so the line from the base runs along x and an offset simply adds
// to 3.5: one relic aims at 3.4, 3.4, 3.5 and 3.7, and a second relic adds a fifth missile at 4.0.
TEST_F(StunMissileLauncherTest, TheVolleyIsLaidAlongTheLineThroughTheClosestMonster) {
    constexpr float kMonsterX = 3.5f;
    struct Case {
        int32_t count;
        std::vector<float> offsets;
    };
    for (const Case& c : {Case{1, {-0.1f, -0.1f, 0, 0.2f}}, Case{2, {-0.1f, -0.1f, 0, 0.2f, 0.5f}}}) {
        Monster* monster = Post({kMonsterX, 0, 0});
        auto* launcher = RelicWeapon<StunMissileLauncher>(&RelicManager::stunMissileLauncherCount, c.count);
        launcher->timer = StunMissileLauncher::kChargeThreshold + 0.01f;
        // Five frames for each missile and two to spare, 22 for four missiles and 27 for five. The
        // exact size check also catches a missile too many.
        const std::vector<float> aims = AimsAlongX(int(c.offsets.size()) * 5 + 2);
        ASSERT_EQ(aims.size(), c.offsets.size()) << "count " << c.count;
        for (size_t i = 0; i < aims.size(); ++i) EXPECT_NEAR(aims[i], kMonsterX + c.offsets[i], 1e-4f) << i;
        Destroy(&launcher->gameObject());
        Destroy(&monster->gameObject());
        // Time for the missiles still in flight to end. Any left over would be counted in the next
        // case's volley.
        Frames(60);
    }
}

// The target is destroyed right after the frame that fires the volley's first missile. The
// remaining three must still follow; the total of four includes the first, which is still flying.
TEST_F(StunMissileLauncherTest, TheVolleyRunsItsFullCountAfterItsTargetDies) {
    Monster* monster = Post({3, 0, 0});
    auto* launcher = RelicWeapon<StunMissileLauncher>(&RelicManager::stunMissileLauncherCount, 1);
    launcher->timer = StunMissileLauncher::kChargeThreshold + 0.01f;
    Frames(1);
    Destroy(&monster->gameObject());
    EXPECT_EQ(AimsAlongX(20).size(), 4u);
}

// Waiting keeps the charge: once a monster comes into view the next frame fires and sets the timer
// to zero. The rest of the volley follows later, so just one missile exists by then.
TEST_F(StunMissileLauncherTest, AFullChargeWaitsForAMonsterInView) {
    Post(kOutOfView);
    auto* launcher = RelicWeapon<StunMissileLauncher>(&RelicManager::stunMissileLauncherCount, 1);
    launcher->timer = StunMissileLauncher::kChargeThreshold + 0.01f;
    Frames(10);
    EXPECT_EQ(Count<StunMissile>(), 0u);
    EXPECT_GT(launcher->timer, StunMissileLauncher::kChargeThreshold);
    Post({2, 0, 0});
    Frames(1);
    EXPECT_EQ(Count<StunMissile>(), 1u) << "the first missile leaves at once";
    EXPECT_FLOAT_EQ(launcher->timer, 0);
}

TEST_F(StunMissileLauncherTest, WithoutItsRelicTheLauncherDoesNothing) {
    Post({2, 0, 0});
    auto* launcher = RelicWeapon<StunMissileLauncher>(&RelicManager::stunMissileLauncherCount, 0);
    // Read after the launcher's first frame; with a relic count of zero the timer must not move
    // from here.
    const float start = launcher->timer;
    Frames(100);
    EXPECT_FLOAT_EQ(launcher->timer, start);
    EXPECT_EQ(Count<StunMissile>(), 0u);
}

// The missile bursts at its aim point, not at a monster. One monster stands on that point, while
// the other is 2 away and must be neither hurt nor stunned.
TEST_F(StunMissileLauncherTest, AMissileBurstsOnItsPointHurtingAndStunningWhatIsNear) {
    Monster* near = Post({2, 0, 0});
    Monster* far = Post({2, 0, 2});
    auto* missile = Make<StunMissile>(StunMissileLauncher::kMissileTemplatePath, {0, 0.5f, 0});
    missile->targetPos = {2, 0, 0};
    // Stops as soon as the missile is gone, so the stun is read right after the burst; the limit
    // of 150 frames keeps a missile that never bursts from hanging the test.
    for (int frame = 0; frame < 150 && Count<StunMissile>() > 0; ++frame) Frames(1);
    EXPECT_EQ(Count<StunMissile>(), 0u);
    EXPECT_FLOAT_EQ(Lost(near), StunMissile::kDamage);
    EXPECT_TRUE(near->stun);
    EXPECT_FLOAT_EQ(Lost(far), 0);
    EXPECT_FALSE(far->stun);
}

}  // namespace
}  // namespace df::test
