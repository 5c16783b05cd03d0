/*
 * Produces repeatable random numbers from a 64-bit seed. Floats, ranges and points all come from
 * NextUInt, which advances its stream's state, so a run replays only if the same draws are made in
 * the same order.
 */
#include "engine/random/Random.h"

namespace df {
namespace {
// xoshiro128**: small, fast, and the same on every platform (std distributions are not).
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Advances s through the reference, so Seed's two calls give different words.
uint64_t SplitMix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void RandomStream::Seed(uint64_t seed) {
    const uint64_t a = SplitMix(seed), b = SplitMix(seed);
    state_[0] = uint32_t(a), state_[1] = uint32_t(a >> 32), state_[2] = uint32_t(b), state_[3] = uint32_t(b >> 32);
    // From an all-zero state the xors and rotations would yield zero forever.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

uint32_t RandomStream::NextUInt() {
    const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

float RandomStream::value() {
    // 24 bits over 2^24 - 1 so both 0 and 1 can come out.
    return float(NextUInt() >> 8) / float((1u << 24) - 1);
}

float RandomStream::Range(float a, float b) { return a + (b - a) * value(); }

int RandomStream::Range(int a, int b) {
    if (b <= a) return a;
    // The high half of draw times span picks the offset: with a span of 6, a draw of 0x80000000
    // gives 3 and the largest gives 5, so b never comes out. 64-bit arithmetic keeps b - a from
    // overflowing.
    const uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    return int(int64_t(a) + int64_t((uint64_t(NextUInt()) * span) >> 32));
}

Vec3 RandomStream::insideUnitSphere() {
    // Points outside the ball are drawn again, so the number of draws varies.
    for (;;) {
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vec2 RandomStream::insideUnitCircle() {
    for (;;) {
        const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

RandomStream& Random::game() {
    static RandomStream stream;
    return stream;
}

RandomStream& Random::effects() {
    static RandomStream stream;
    return stream;
}

void Random::InitState(uint64_t seed) {
    game().Seed(seed);
    effects().Seed(seed ^ 0xEFFEC75ull);
}

}  // namespace df
