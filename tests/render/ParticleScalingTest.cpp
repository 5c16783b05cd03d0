// Scaling an emitter: by default only the emission points spread; in hierarchy mode the whole effect scales.
#include "engine/render/ParticleSystem.h"
#include "tests/render/RenderFixture.h"

namespace df::test {
namespace {

// Throws one particle per call under the same seed, so that two results differ only by the scale,
// mode or frame count passed in.
struct ParticleScalingTest : RenderTest {
    // One particle thrown out of a ring of radius 1 at the origin, after the given frames under gravity.
    ParticleSystem::Particle Throw(ParticleScaling mode, float scale, int frames) {
        GameObject* object = scene->CreateGameObject("emitter");
        object->transform().SetLocalScale(scale);
        auto* system = object->AddComponent<ParticleSystem>();
        // With no emission over time, Emit(1) makes the only particle, and its long lifetime keeps
        // it at index 0 for the whole flight.
        system->rateOverTime = 0;
        system->startLifetime = 100;
        system->scalingMode = mode;
        system->shape = ParticleShape::circle;
        system->radius = 1;
        system->startSpeed = 2;
        system->startSize = 0.3f;
        system->gravityModifier = 0.5f;
        // Reseeding right before the emission gives each call the same random place on the ring;
        // without it the paths could not be compared.
        Random::InitState(3);
        system->Emit(1);
        for (int i = 0; i < frames; ++i) scene->Tick(0.02f);
        // Copied out, because the system that owns the particle is destroyed next.
        const ParticleSystem::Particle p = system->particles().at(0);
        scene->Destroy(object);
        scene->Tick(0);
        return p;
    }
};

TEST_F(ParticleScalingTest, HierarchyScalingZoomsSizesSpeedsAndGravityWithTheEmitter) {
    const auto one = Throw(ParticleScaling::hierarchy, 1, 25);
    // After 25 x 0.02 = 0.5 seconds the path is three times as large only if start, speed and
    // gravity have all been tripled; one left unscaled would bend it differently.
    const auto three = Throw(ParticleScaling::hierarchy, 3, 25);
    EXPECT_NEAR(three.size, one.size * 3, 1e-5f);
    EXPECT_NEAR(Vec3::Distance(three.position, one.position * 3), 0, 1e-3f) << "the same path, three times as large";
    EXPECT_NEAR(Vec3::Distance(three.velocity, one.velocity * 3), 0, 1e-3f);
}

TEST_F(ParticleScalingTest, ShapeScalingOnlySpreadsTheEmissionPoints) {
    // Zero frames return the untouched emission point, which the same seed also gives to the
    // longer throw. Subtracting it below leaves the flight alone.
    const Vec3 start1 = Throw(ParticleScaling::shape, 1, 0).position;
    const Vec3 start3 = Throw(ParticleScaling::shape, 3, 0).position;
    const auto one = Throw(ParticleScaling::shape, 1, 25);
    const auto three = Throw(ParticleScaling::shape, 3, 25);
    EXPECT_NEAR(Vec3::Distance(start3, start1 * 3), 0, 1e-4f);
    EXPECT_EQ(three.size, one.size);
    EXPECT_NEAR(Vec3::Distance(three.position - start3, one.position - start1), 0, 1e-4f) << "the same flight";
}

}  // namespace
}  // namespace df::test
