// A small CPU particle emitter simulated in world space on the scaled clock.
// Emission: a rate over time and timed bursts; shapes: sphere, hemisphere, circle, cone (around local +z).
// A particle without a sprite is drawn as a soft round dot.
#pragma once
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace df {

struct MinMax {
    float min = 0, max = 0;
    constexpr MinMax() = default;
    constexpr MinMax(float value) : min(value), max(value) {}
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
    float Draw() const;
};

struct ParticleBurst {
    float time = 0;       // seconds into each loop
    int minCount = 1, maxCount = 1;
    int cycles = 1;
    float interval = 0.01f;  // between cycles
};

enum class ParticleShape { sphere, hemisphere, circle, cone };
enum class ParticleStopAction { none, disable, destroy };
// shape: the emitter's scale only spreads the emission points; hierarchy: the whole effect (sizes,
// speeds and gravity too) scales with the emitter's world scale, so a scaled copy looks like a zoomed one.
enum class ParticleScaling { shape, hierarchy };

struct ColorKey {
    Color color = Color::white();
    float time = 0;  // 0..1 of the particle's life
};

class ParticleSystem : public Renderer {
public:
    // Main
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    MinMax startLifetime = 5, startSpeed = 5, startSize = 1;
    Color startColor = Color::white();
    float gravityModifier = 0;  // times 9.81 units per second squared, downwards
    int maxParticles = 1000;
    ParticleStopAction stopAction = ParticleStopAction::none;
    ParticleScaling scalingMode = ParticleScaling::shape;
    // Emission
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    // Shape
    ParticleShape shape = ParticleShape::cone;
    float radius = 1;
    float angle = 25;  // cone half-angle, degrees
    // Over the lifetime
    float sizeOverLifetimeStart = 1, sizeOverLifetimeEnd = 1;
    std::array<ColorKey, 3> colorOverLifetime{ColorKey{Color::white(), 0}, ColorKey{Color::white(), 1},
                                              ColorKey{Color::white(), 1}};
    int colorKeyCount = 2;
    // Look
    BlendMode blend = BlendMode::alpha;
    const Sprite* sprite = nullptr;
    float velocityStretch = 0;  // > 0: drawn as soft streaks trailing back over this many seconds of motion

    void SetColorOverLifetime(Color start, Color end);
    void SetColorOverLifetime(Color start, Color middle, float middleTime, Color end);

    void Play();
    void Stop();   // stops emitting; live particles play out
    void Clear();  // removes the live particles
    void Emit(int count);
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size;
        Color color;
    };
    const std::vector<Particle>& particles() const { return particles_; }
    // The colour-over-lifetime multiplier at t (0..1 of a particle's life).
    Color ColorOverLifetimeAt(float t) const;

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return int(particles_.size()); }
    float time() const { return time_; }

    void Awake() override;
    void Update() override;
    void Render(const RenderView& view, RenderQueue& queue) override;

private:
    void Simulate(float dt);
    void EmitOverInterval(float from, float to, float dt);
    void EmitOne(float scale);  // scale: EffectScale(), the same for every particle of one call
    void Finish();
    float EffectScale() const;

    std::vector<Particle> particles_;
    float time_ = 0;  // seconds into the current loop
    float emitCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace df
