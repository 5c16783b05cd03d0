// What an effect template is made of, read from its description in assets/Effects/: the sound it plays
// and its particle emitters, each on its own child object.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ParticleSystem.h"

namespace df {

struct EmitterSpec {
    std::string name = "emitter";
    Vec3 position, rotation;  // local to the effect; the rotation in degrees
    ParticleShape shape = ParticleShape::sphere;
    float radius = 0.05f, angle = 25;
    float duration = 1;  // of emission; rate and bursts run inside it
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    MinMax lifetime = 0.5f, speed = 1, size = 0.2f;
    float gravity = 0;
    float growStart = 1, growEnd = 1;  // size over the lifetime
    std::vector<ColorKey> colors{{Color::white(), 0}, {Color::white().WithAlpha(0), 1}};
    BlendMode blend = BlendMode::additive;
    int sortingOrder = 0;
    int maxParticles = 200;
    std::string sprite;  // resource path; none draws soft dots
    float stretch = 0;   // seconds of motion each particle trails, for sparks
};

struct EffectSpec {
    std::string sound;  // clip resource path; none plays nothing
    float scale = 1;    // the template's own scale
    std::vector<EmitterSpec> emitters;
};

// Bad values warn once and keep their defaults; only unreadable XML gives none.
std::optional<EffectSpec> ParseEffectSpec(std::string_view xmlText, std::string_view source);

}  // namespace df
