/*
 * Emits, moves and draws particles that live in world space. Each Update ages and moves the living
 * ones, then emits new ones for the time that passed; Render turns what is left into streaks,
 * quads or soft dots. playing_ lasts until the final particle is gone, while emitting_ covers only
 * the time new ones may appear, and Finish runs when both emission and particles have ended.
 * Random choices draw from the effects stream, leaving the gameplay stream alone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace df {
namespace {
constexpr float kGravity = 9.81f;
// Each segment costs three triangles, so a dot takes 30.
constexpr int kDotSegments = 10;
constexpr float kDotCore = 0.4f;          // share of a dot's radius at full colour before it fades
constexpr float kDotAsQuadPixels = 1.5f;  // dots smaller than this (half-size) are plain squares

struct Emission {
    Vec3 position, direction;  // local to the emitter
};

// The direction of a random point in a ball favours no axis. A point at the centre has none, so
// forward is used.
Vec3 RandomDirection() {
    const Vec3 d = Random::effects().insideUnitSphere().normalized();
    return d == Vec3{} ? Vec3::forward() : d;
}

Emission DrawEmission(ParticleShape shape, float radius, float angleDegrees) {
    switch (shape) {
        case ParticleShape::sphere:
        case ParticleShape::hemisphere: {
            Vec3 p = Random::effects().insideUnitSphere();
            // Folding the back half forward keeps the points evenly spread.
            if (shape == ParticleShape::hemisphere) p.z = std::fabs(p.z);
            Vec3 direction = p.normalized();
            if (direction == Vec3{}) direction = shape == ParticleShape::sphere ? RandomDirection() : Vec3::forward();
            return {p * radius, direction};
        }
        case ParticleShape::circle: {
            const float a = Random::effects().Range(0.0f, 2 * Mathf::PI);
            // The root spreads points evenly over the area: with radius 2, a draw of 0.25 gives r
            // = 1, and a quarter of the disc does lie within that. Without it they would crowd the
            // centre.
            const float r = std::sqrt(Random::effects().value()) * radius;
            const Vec3 outward{std::cos(a), std::sin(a), 0};
            return {outward * r, outward};
        }
        case ParticleShape::cone: {
            // Directions open up towards the rim of the cone's base, as a spray does.
            const Vec2 q = Random::effects().insideUnitCircle();
            // The tangent grows without bound towards 90 degrees, hence the limit. At 45 degrees
            // spread is 1, so a particle at the rim leaves at the full angle and one at the centre
            // goes straight ahead.
            const float spread = std::tan(Mathf::Clamp(angleDegrees, 0.0f, 89.0f) * Mathf::Deg2Rad);
            return {Vec3{q.x, q.y, 0} * radius, Vec3{q.x * spread, q.y * spread, 1}.normalized()};
        }
    }
    return {};
}

// A soft kite from just ahead of the particle back along its on-screen motion, full colour at the particle.
void AddStreak(RenderQueue& queue, Vec3 at, Vec2 motion, float half, uint32_t rgba, uint32_t rim) {
    const float length = motion.magnitude();
    // A particle at rest on screen has no direction, so any axis will do; the kite is then equally
    // long both ways.
    const Vec2 d = length > 0 ? motion / length : Vec2{1, 0};
    const Vec2 side{-d.y * half, d.x * half};
    const uint32_t centre = queue.AddVertex(at.x, at.y, 0.5f, 0.5f, rgba);
    queue.AddVertex(at.x + d.x * half, at.y + d.y * half, 0.5f, 0.5f, rim);
    queue.AddVertex(at.x + side.x, at.y + side.y, 0.5f, 0.5f, rim);
    queue.AddVertex(at.x - d.x * (half + length), at.y - d.y * (half + length), 0.5f, 0.5f, rim);
    queue.AddVertex(at.x - side.x, at.y - side.y, 0.5f, 0.5f, rim);
    // The modulo joins the fourth triangle back to the first rim vertex.
    for (uint32_t s = 0; s < 4; ++s) queue.AddTriangle(centre, centre + 1 + s, centre + 1 + (s + 1) % 4);
}
}  // namespace

// Equal ends take no draw, so a constant does not advance the effects stream.
float MinMax::Draw() const { return min == max ? min : Random::effects().Range(min, max); }

void ParticleSystem::SetColorOverLifetime(Color start, Color end) {
    colorOverLifetime[0] = {start, 0};
    colorOverLifetime[1] = {end, 1};
    colorKeyCount = 2;
}

void ParticleSystem::SetColorOverLifetime(Color start, Color middle, float middleTime, Color end) {
    colorOverLifetime[0] = {start, 0};
    // Clamping keeps the three keys in time order, which the search in ColorOverLifetimeAt needs.
    colorOverLifetime[1] = {middle, Mathf::Clamp01(middleTime)};
    colorOverLifetime[2] = {end, 1};
    colorKeyCount = 3;
}

// Finds the first key at or after t and blends from the one before it. With keys at 0, 0.25 and 1,
// t = 0.625 gives an even mix of the middle and end colours.
Color ParticleSystem::ColorOverLifetimeAt(float t) const {
    const int count = std::clamp(colorKeyCount, 1, 3);
    if (t <= colorOverLifetime[0].time) return colorOverLifetime[0].color;
    for (int i = 1; i < count; ++i) {
        const ColorKey& a = colorOverLifetime[size_t(i) - 1];
        const ColorKey& b = colorOverLifetime[size_t(i)];
        if (t <= b.time) return Color::Lerp(a.color, b.color, Mathf::InverseLerp(a.time, b.time, t));
    }
    return colorOverLifetime[size_t(count) - 1].color;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // While still playing, a further call keeps the clock and the carried fraction.
    if (!playing_) {
        time_ = 0;
        emitCarry_ = 0;
    }
    playing_ = emitting_ = true;
}

// Living particles play out; Simulate calls Finish once they are gone.
void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const float scale = EffectScale();
    for (int i = 0; i < count; ++i) EmitOne(scale);
}

void ParticleSystem::EmitOne(float scale) {
    // At the limit new particles are dropped before any random draw is made.
    if (int(particles_.size()) >= maxParticles) return;
    const Emission e = DrawEmission(shape, radius, angle);
    const Transform& t = transform();
    Particle p;
    // Stored in world space, so moving the emitter later does not drag the particle along.
    p.position = t.TransformPoint(e.position);
    p.velocity = t.rotation() * e.direction * (startSpeed.Draw() * scale);
    // Render divides by the lifetime, so it must not be zero.
    p.lifetime = std::max(startLifetime.Draw(), 1e-3f);
    p.size = startSize.Draw() * scale;
    p.color = startColor;
    p.age = 0;
    particles_.push_back(p);
}

float ParticleSystem::EffectScale() const {
    if (scalingMode == ParticleScaling::shape) return 1;
    const Vec3 s = transform().lossyScale();
    // The largest axis counts, whatever its sign: a scale of (2, -3, 1) gives 3.
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Ageing comes before emission, so a new particle is first aged and moved in the next step.
    std::erase_if(particles_, [dt](Particle& p) { return (p.age += dt) >= p.lifetime; });
    if (!particles_.empty()) {
        const Vec3 fall{0, -kGravity * gravityModifier * EffectScale() * dt, 0};
        for (Particle& p : particles_) {
            p.velocity += fall;
            p.position += p.velocity * dt;
        }
    }
    if (emitting_) {
        const float length = std::max(duration, 0.01f);
        float remaining = dt;
        // A step that crosses the end of the duration is split there. With a length of 1, a clock
        // at 0.9 and dt 0.3, a looping system covers 0.9 to 1, then 0 to 0.2, so bursts at the
        // start of the loop are not missed.
        while (emitting_ && remaining > 0) {
            const float step = std::min(remaining, length - time_);
            EmitOverInterval(time_, time_ + step, step);
            time_ += step;
            remaining -= step;
            if (time_ >= length) {
                if (looping)
                    time_ = 0;
                else
                    emitting_ = false;
            }
        }
    }
    // Kept last because Finish may destroy or disable the object that owns this system.
    if (playing_ && !emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::EmitOverInterval(float from, float to, float dt) {
    // The fraction carries over so that slow rates still emit: at 50 a second and dt 0.016 each
    // step adds 0.8, giving 0 particles, then 1 with 0.6 left.
    emitCarry_ += std::max(rateOverTime, 0.0f) * dt;
    const int fromRate = int(emitCarry_);
    emitCarry_ -= float(fromRate);
    Emit(fromRate);
    for (const ParticleBurst& burst : bursts)
        for (int k = 0; k < burst.cycles; ++k) {
            const float at = burst.time + float(k) * burst.interval;
            // The start is included and the end is not, so a burst on the border of two steps
            // fires once. The + 1 lets maxCount itself come up.
            if (at >= from && at < to) Emit(Random::effects().Range(burst.minCount, burst.maxCount + 1));
        }
}

void ParticleSystem::Finish() {
    playing_ = false;
    if (stopAction == ParticleStopAction::destroy)
        scene().Destroy(&gameObject());
    else if (stopAction == ParticleStopAction::disable)
        gameObject().SetActive(false);
}

void ParticleSystem::Render(const RenderView& view, RenderQueue& queue) {
    if (particles_.empty()) return;
    // The whole system sorts as one item, by the emitter's depth and not by each particle's.
    const float depth = view.Project(transform().position()).z;
    queue.BeginItem(sortingOrder, depth, sprite ? sprite->texture : 0, blend);
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        const float size = p.size * Mathf::LerpUnclamped(sizeOverLifetimeStart, sizeOverLifetimeEnd, t);
        const Color color = p.color * ColorOverLifetimeAt(t);
        if (size <= 0 || color.a <= 0) continue;
        const Vec3 c = view.Project(p.position);
        const float half = size * 0.5f * view.pixelsPerUnit;
        const uint32_t rgba = color.ToRGBA8();
        if (velocityStretch > 0 && !sprite) {
            const Vec2 trail = view.ProjectVector(p.velocity) * velocityStretch;
            AddStreak(queue, c, trail, half, rgba, color.WithAlpha(0).ToRGBA8());
            continue;
        }
        if (sprite || half < kDotAsQuadPixels) {
            const Vec2 corners[4] = {{c.x - half, c.y - half}, {c.x + half, c.y - half}, {c.x + half, c.y + half},
                                     {c.x - half, c.y + half}};
            queue.AddQuad(corners, sprite ? sprite->uv : RectF{0, 0, 1, 1}, rgba);
            continue;
        }
        // A soft dot: a full-colour core fading to nothing at the rim.
        const uint32_t rim = color.WithAlpha(0).ToRGBA8();
        // A dot's vertices are the centre, then a core and rim pair per segment. For s = 9 they
        // are centre + 19 and centre + 20, and the next pair wraps to centre + 1.
        const uint32_t centre = queue.AddVertex(c.x, c.y, 0.5f, 0.5f, rgba);
        for (int s = 0; s < kDotSegments; ++s) {
            const float a = float(s) * 2 * Mathf::PI / kDotSegments;
            const float dx = std::cos(a) * half, dy = std::sin(a) * half;
            queue.AddVertex(c.x + dx * kDotCore, c.y + dy * kDotCore, 0.5f, 0.5f, rgba);
            queue.AddVertex(c.x + dx, c.y + dy, 0.5f, 0.5f, rim);
        }
        for (uint32_t s = 0; s < kDotSegments; ++s) {
            const uint32_t core = centre + 1 + 2 * s, edge = core + 1;
            const uint32_t nextCore = centre + 1 + 2 * ((s + 1) % kDotSegments), nextEdge = nextCore + 1;
            queue.AddTriangle(centre, core, nextCore);
            queue.AddTriangle(core, edge, nextEdge);
            queue.AddTriangle(core, nextEdge, nextCore);
        }
    }
    // Uses the largest start size; changes over the lifetime do not count.
    const float texelScale = sprite && sprite->width > 0 ? view.pixelsPerUnit * startSize.max / sprite->width : 1;
    queue.EndItem(texelScale, view.nearClip, view.farClip);
}

}  // namespace df
