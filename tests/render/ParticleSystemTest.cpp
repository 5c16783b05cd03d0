// The particle emitter: how many it emits for a rate and for bursts, its shapes, its life cycle, replay by seed.
#include "engine/render/ParticleSystem.h"
#include "tests/render/RenderFixture.h"

namespace df::test {
namespace {

// Gives each test a silent emitter whose particles outlast the test, so particleCount() equals the
// number emitted until a test sets its own rate, bursts or lifetime.
struct ParticleSystemTest : RenderTest {
    ParticleSystem* AddSystem() {
        auto* system = scene->CreateGameObject("particles")->AddComponent<ParticleSystem>();
        system->startLifetime = 100;  // nothing dies unless a test wants it to
        system->rateOverTime = 0;
        return system;
    }
    // The small margin stops rounding in t from adding a frame: one second at 0.02 is 50 ticks.
    // Lengths that are not whole frames round up, so 0.25 seconds becomes 13 ticks, or 0.26.
    void Run(float seconds, float frame = 0.02f) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) scene->Tick(frame);
    }
};

TEST_F(ParticleSystemTest, RateOverTimeEmitsThatManyPerSecondWhateverTheFrameLength) {
    struct Case {
        float rate, frame, seconds;
        int expected;
    };
    // The fractions left over in each frame must carry into the next. 250 per second at 0.05 is
    // 12.5 a frame, and dropping the half would give 240 after 20 frames; 7 per second at a
    // sixtieth is about 0.12 a frame and would never emit at all.
    for (auto [rate, frame, seconds, expected] :
         {Case{10, 0.02f, 1, 10}, Case{10, 0.1f, 2, 20}, Case{7, 1.0f / 60, 3, 21}, Case{250, 0.05f, 1, 250}}) {
        ParticleSystem* system = AddSystem();
        system->rateOverTime = rate;
        Run(seconds, frame);
        EXPECT_NEAR(system->particleCount(), expected, 1) << rate << " per second, frames of " << frame;
        // A tick of zero length follows the destruction, so the old system can go without time
        // moving on for the next case.
        scene->Destroy(&system->gameObject());
        scene->Tick(0);
    }
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesAndRepeatForTheirCycles) {
    ParticleSystem* system = AddSystem();
    system->duration = 2;
    system->looping = false;
    // The second burst emits 3 at 0.5 and again at 0.6 seconds. The checks fall at 0.30, 0.56 and
    // 1.56 seconds, giving 5, then 5 + 3, then 5 + 3 + 3.
    system->bursts = {{0, 5, 5}, {0.5f, 3, 3, 2, 0.1f}};
    Run(0.3f);
    EXPECT_EQ(system->particleCount(), 5);
    Run(0.25f);
    EXPECT_EQ(system->particleCount(), 8);  // the first cycle of the second burst
    Run(1);
    EXPECT_EQ(system->particleCount(), 11);
}

TEST_F(ParticleSystemTest, ALoopingSystemBurstsAgainEveryLoop) {
    // The looping flag is left alone here, so the test also depends on a new system looping by
    // default.
    ParticleSystem* system = AddSystem();
    system->duration = 1;
    system->bursts = {{0, 4, 4}};
    Run(2.5f);
    EXPECT_EQ(system->particleCount(), 12);  // at 0, 1 and 2 seconds
}

TEST_F(ParticleSystemTest, AFinishedSystemStopsPlayingAndItsStopActionRuns) {
    ParticleSystem* system = AddSystem();
    system->looping = false;
    system->duration = 0.5f;
    system->startLifetime = 0.8f;
    system->bursts = {{0, 10, 10}};
    system->stopAction = ParticleStopAction::destroy;
    // A Ref turns false once its object is destroyed, which makes the last check possible; the raw
    // system pointer must not be used after that.
    Ref<GameObject> object = &system->gameObject();
    // Emission ends at 0.5 seconds and the particles die at 0.8, so 0.6 falls in between and the
    // second run, to 1.0, passes both.
    Run(0.6f);
    ASSERT_TRUE(object);
    EXPECT_TRUE(system->isPlaying());  // emission is over but the last particles still live
    EXPECT_FALSE(system->isEmitting());
    Run(0.4f);
    EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, StopEndsEmissionPlayRestartsItClearEmpties) {
    ParticleSystem* system = AddSystem();
    system->rateOverTime = 50;
    Run(0.2f);
    // No particle dies during this test, so an exact match after Stop() shows that emission ended
    // and that the live particles were kept.
    const int live = system->particleCount();
    EXPECT_GT(live, 0);
    system->Stop();
    Run(0.2f);
    EXPECT_EQ(system->particleCount(), live);
    system->Play();
    Run(0.2f);
    EXPECT_GT(system->particleCount(), live);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, NothingMovesOrEmitsAtTimeScaleZero) {
    ParticleSystem* system = AddSystem();
    system->rateOverTime = 50;
    system->Emit(3);
    const Vec3 before = system->particles()[0].position;
    Time::timeScale = 0;
    Run(1);
    // The time scale is global state, so it is put back before the checks and does not leak into
    // later tests.
    Time::timeScale = 1;
    EXPECT_EQ(system->particleCount(), 3);
    EXPECT_EQ(system->particles()[0].position, before);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
    ParticleSystem* system = AddSystem();
    system->maxParticles = 25;
    // A request above the limit is cut to the room left, not refused as a whole: 25 of the 100 are
    // made.
    system->Emit(100);
    EXPECT_EQ(system->particleCount(), 25);
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimParticlesAsTheyShould) {
    struct Case {
        ParticleShape shape;
        // Gets the velocity as the direction, which works because the start speed is 1. The
        // emitter is neither moved nor turned and no frame runs, so the positions are still the
        // emission points in the shape's own axes.
        bool (*holds)(Vec3 position, Vec3 direction);
        const char* what;
    };
    const Case cases[] = {
        {ParticleShape::sphere, [](Vec3 p, Vec3) { return p.magnitude() <= 2.0001f; }, "inside the radius"},
        {ParticleShape::hemisphere, [](Vec3 p, Vec3 d) { return p.z >= 0 && d.z >= 0 && p.magnitude() <= 2.0001f; },
         "on the forward half"},
        {ParticleShape::circle, [](Vec3 p, Vec3 d) { return p.z == 0 && d.z == 0 && p.magnitude() <= 2.0001f; },
         "in the local XY plane"},
        {ParticleShape::cone, [](Vec3, Vec3 d) { return Vec3::Angle(d, Vec3::forward()) <= 30.01f; },
         "within the cone's angle"},
    };
    for (const Case& c : cases) {
        ParticleSystem* system = AddSystem();
        system->shape = c.shape;
        system->radius = 2;
        system->angle = 30;
        system->startSpeed = 1;
        // Places and directions are random, so each rule is tried on 200 particles; the limits of
        // 2.0001 and 30.01 allow for rounding.
        system->Emit(200);
        for (const auto& p : system->particles())
            ASSERT_TRUE(c.holds(p.position, p.velocity)) << c.what;
        scene->Destroy(&system->gameObject());
    }
}

TEST_F(ParticleSystemTest, TheEmitterTransformPlacesAndTurnsTheEmission) {
    ParticleSystem* system = AddSystem();
    system->shape = ParticleShape::cone;
    // With no angle and no radius the cone has a single start point and a single direction, so the
    // result does not depend on the random numbers.
    system->angle = 0;
    system->radius = 0;
    system->startSpeed = 2;
    system->transform().SetPosition({5, 1, 0});
    system->transform().SetEulerAngles({-90, 0, 0});  // the cone's axis turns from forward to up
    system->Emit(1);
    const auto& p = system->particles()[0];
    EXPECT_NEAR(Vec3::Distance(p.position, {5, 1, 0}), 0, 1e-4f);
    EXPECT_NEAR(p.velocity.y, 2, 1e-4f);
}

TEST_F(ParticleSystemTest, GravityPullsDownAndSpeedMovesParticles) {
    ParticleSystem* system = AddSystem();
    system->shape = ParticleShape::cone;
    system->angle = 0;
    system->radius = 0;
    system->startSpeed = 1;
    system->gravityModifier = 1;
    system->Emit(1);
    // Half a second at 9.81 gives a fall speed of about 4.9, and forward travel of 1 x 0.5 = 0.5.
    // Gravity acts across the throw and leaves z alone; both bounds keep some slack.
    Run(0.5f);
    const auto& p = system->particles()[0];
    EXPECT_LT(p.velocity.y, -4);
    EXPECT_GT(p.position.z, 0.45f);
}

TEST_F(ParticleSystemTest, ColourOverLifetimeRunsThroughItsKeys) {
    ParticleSystem* system = AddSystem();
    system->SetColorOverLifetime(Color::red(), Color::green(), 0.25f, Color::blue().WithAlpha(0));
    EXPECT_EQ(system->ColorOverLifetimeAt(0), Color::red());
    EXPECT_EQ(system->ColorOverLifetimeAt(0.25f), Color::green());
    EXPECT_EQ(system->ColorOverLifetimeAt(1), Color::blue().WithAlpha(0));
    // Halfway between the middle key and the end: (0.625 - 0.25) / 0.75 = 0.5, so green and blue
    // are mixed equally.
    const Color between = system->ColorOverLifetimeAt(0.625f);
    EXPECT_NEAR(between.g, 0.5f, 1e-4f);
    EXPECT_NEAR(between.b, 0.5f, 1e-4f);
    system->SetColorOverLifetime(Color::white(), Color::clear());
    EXPECT_NEAR(system->ColorOverLifetimeAt(0.5f).a, 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, TheSameSeedReplaysTheSameParticles) {
    const auto emit = [&](uint64_t seed) {
        Random::InitState(seed);
        ParticleSystem* system = AddSystem();
        system->shape = ParticleShape::sphere;
        system->startSpeed = {1, 3};
        system->Emit(20);
        std::vector<Vec3> positions;
        // Adding the velocity folds place, direction and speed into one vector, so a difference in
        // any of them can show. The comparisons below are exact, without tolerance.
        for (const auto& p : system->particles()) positions.push_back(p.position + p.velocity);
        return positions;
    };
    EXPECT_EQ(emit(7), emit(7));
    EXPECT_NE(emit(7), emit(8));
}

TEST_F(ParticleSystemTest, ParticlesDrawAsCameraFacingDotsOrSpriteQuads) {
    ParticleSystem* system = AddSystem();
    system->shape = ParticleShape::sphere;
    // Both particles sit still on the same point, so the width measured over all the vertices is
    // that of a single dot.
    system->radius = 0;
    system->startSpeed = 0;
    system->startSize = 0.5f;  // 50 pixels across
    system->Emit(2);
    Build();
    ASSERT_FALSE(list.vertices.empty());
    float x0 = 1e9f, x1 = -1e9f;
    for (const DrawVertex& v : list.vertices) x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
    EXPECT_NEAR(x1 - x0, 50, 0.01f);
    const Sprite spark = MakeSprite("spark", 32, 32);
    // The system is given the sprite's address, so spark has to outlive the Build() below. Two
    // particles at four vertices a quad make 8, which also shows that Build() starts the list
    // afresh.
    system->sprite = &spark;
    Build();
    EXPECT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.batches[0].texture, spark.texture);
}

}  // namespace
}  // namespace df::test
