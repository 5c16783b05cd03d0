// Scalar helpers with the engine's semantics: angles in degrees, Lerp clamps its t.
#pragma once
#include <algorithm>
#include <cmath>

namespace df::Mathf {

inline constexpr float PI = 3.14159265358979f;
// Multiply degrees by this before Sin and Cos, which take radians, and multiply what Atan2 returns
// by Rad2Deg.
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal float, not the gap between 1 and the next float; too small to serve as a
// general tolerance.
inline constexpr float Epsilon = 1.17549435e-38f;

// A NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float Abs(float v) { return std::fabs(v); }
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Sqrt(float v) { return std::sqrt(v); }
inline float Pow(float v, float p) { return std::pow(v, p); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline int RoundToInt(float v) { return int(std::nearbyint(v)); }  // halves go to even, like the engine we model
// A bare int cast cuts towards zero, so -0.5 would become 0; floor makes it -1.
inline int FloorToInt(float v) { return int(std::floor(v)); }
inline int CeilToInt(float v) { return int(std::ceil(v)); }
// floor lets negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. Clamp catches
// rounding that lands just outside the range. length must not be zero.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Rises to length and falls back over a period of twice that: t = 5 with length 3 stays 5 in the
// period of 6, then gives 3 - 2 = 1.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself ends the motion exactly, with no overshoot. A negative maxDelta
    // moves away from the target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000; the Epsilon term keeps it
    // above zero when both are 0.
    return Abs(b - a) < std::max(1e-6f * std::max(Abs(a), Abs(b)), Epsilon * 8.0f);
}
// Shortest signed difference between two angles in degrees.
inline float DeltaAngle(float current, float target) {
    // Going from 350 to 10, -340 wraps to 20; going from 10 to 350, 340 becomes -20. Exactly half
    // a turn stays +180.
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

}  // namespace df::Mathf
