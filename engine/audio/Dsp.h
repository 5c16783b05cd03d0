// Small signal-processing parts shared by the clip synthesiser and the music generator.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace df::dsp {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Its own generator, so rendering never disturbs (or depends on) the game's seeded random stream.
class WhiteNoise {
public:
    explicit WhiteNoise(std::uint32_t seed) : state(seed != 0 ? seed : 0x9E3779B9u) {}
    float Next() {  // uniform in [-1, 1)
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    std::uint32_t state;
};

// 6 dB per octave; cascade two for a softer top end.
class OnePoleLowPass {
public:
    void SetCutoff(float hz, int sampleRate) {
        coefficient = 1.0f - std::exp(-kTwoPi * std::max(hz, 1.0f) / float(sampleRate));
    }
    float Process(float x) { return state += coefficient * (x - state); }

private:
    float coefficient = 1.0f;
    float state = 0.0f;
};

// Band-limited step correction for saw and square edges; t is the phase in [0, 1), dt the phase step.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace df::dsp
