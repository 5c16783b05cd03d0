// Streaks: a particle drawn stretched back along its on-screen motion instead of as a round dot.
#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "tests/render/RenderFixture.h"

namespace df::test {
namespace {

struct Extent {
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
};

Extent Measure(const DrawList& list) {
    Extent e;
    for (const DrawVertex& v : list.vertices) {
        e.left = std::min(e.left, v.x), e.right = std::max(e.right, v.x);
        e.top = std::min(e.top, v.y), e.bottom = std::max(e.bottom, v.y);
    }
    return e;
}

struct ParticleStreakTest : RenderTest {
    // One particle at the origin, 0.2 units across, moving right at 5 units a second (100 pixels a unit).
    ParticleSystem* MovingRight(float stretch) {
        auto* system = scene->CreateGameObject("sparks")->AddComponent<ParticleSystem>();
        system->rateOverTime = 0;
        system->startLifetime = 100;
        system->shape = ParticleShape::cone;
        system->angle = 0;
        system->radius = 0;
        system->startSpeed = 5;
        system->startSize = 0.2f;
        system->velocityStretch = stretch;
        system->transform().SetEulerAngles({0, 90, 0});  // the cone's axis turns from forward to right
        system->Emit(1);
        return system;
    }
};

TEST_F(ParticleStreakTest, AStreakTrailsBackAlongTheMotionForItsSecondsOfTravel) {
    MovingRight(0.1f);  // half a unit of trail behind the particle
    const Extent e = Measure(Build());
    EXPECT_NEAR(e.right, kCentreX + 10, 0.01f) << "the head reaches half the size ahead";
    EXPECT_NEAR(e.left, kCentreX - 10 - 50, 0.01f) << "the tail trails 0.1 s of travel further back";
    EXPECT_NEAR(e.bottom - e.top, 20, 0.01f) << "as wide as the particle";
}

TEST_F(ParticleStreakTest, WithoutStretchAMovingParticleIsStillARoundDot) {
    MovingRight(0);
    const Extent e = Measure(Build());
    EXPECT_NEAR(e.right - e.left, 20, 0.01f);
}

TEST_F(ParticleStreakTest, AStillParticleWithStretchIsNoLongerThanItsSize) {
    ParticleSystem* system = MovingRight(0.1f);
    system->Clear();
    system->startSpeed = 0;
    system->Emit(1);
    const Extent e = Measure(Build());
    EXPECT_NEAR(e.right - e.left, 20, 0.01f);
}

}  // namespace
}  // namespace df::test
