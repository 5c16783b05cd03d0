// 2D and 3D vectors; normalising a zero vector gives zero.
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"

namespace df {

// A value type for 2D work. Operators return new values and the compound forms are built on them,
// so a change to + also changes +=.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Nothing guards against s being zero, which gives infinities or NaN; normalized tests the
    // length before it divides.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, with no tolerance, so values that went through different arithmetic may
    // differ in the last bit.
    constexpr bool operator==(const Vec2&) const = default;

    // Skips the square root; enough for comparing lengths, as long as the limit is squared too.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vec2 normalized() const {
        const float m = magnitude();
        // Lengths up to 1e-5 count as zero, so noise is not blown up into a full-length direction.
        // The result is either about length 1 or exactly zero, which callers can test for.
        return m > 1e-5f ? *this / m : Vec2{};
    }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    // t is held to 0 to 1, so the result stays between a and b; LerpUnclamped goes beyond them.
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 zero() { return {0, 0}; }
    static constexpr Vec2 one() { return {1, 1}; }
};

// The 3D counterpart of Vec2, with the same operators and the same zero rule in normalized. Its
// named directions fix the axes the rotations and matrices build on: x right, y up, z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is wanted, landing on the plane z = 0.
    // The way back has to be written out because it drops z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr explicit operator Vec2() const { return {x, y}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vec3 normalized() const {
        const float m = magnitude();
        // Quaternion code compares this result with Vec3{} to find directions it cannot use, so
        // the fallback has to stay exactly zero.
        return m > 1e-5f ? *this / m : Vec3{};
    }

    static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: Cross(right, up) is forward, and swapping the arguments negates it. Parallel
    // or zero vectors give zero; the length is otherwise the product of both lengths and the sine
    // of the angle.
    static Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component, for scales that differ per axis; there is no Vec3 * Vec3
    // operator.
    static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
        const Vec3 delta = target - current;
        const float distance = delta.magnitude();
        // Within reach the target itself is returned, so repeated steps end exactly on it. The
        // test for zero matters when maxDistanceDelta is negative: it keeps the division below
        // from being 0 / 0.
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        // delta / distance has length 1, so the step is maxDistanceDelta long: from the origin
        // towards (10, 0, 0) by 3 gives (3, 0, 0).
        return current + delta / distance * maxDistanceDelta;
    }
    // Unsigned angle in degrees.
    static float Angle(Vec3 from, Vec3 to) {
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // A vector without length has no direction, so the angle is taken as 0 rather than
        // dividing by almost nothing.
        if (denominator < 1e-15f) return 0.0f;
        // Dividing by both lengths leaves the cosine, so the inputs need not be unit length: (1,
        // 0, 0) and (0, 2, 0) give acos(0), 90 degrees. The clamp absorbs rounding just past 1,
        // where acos gives NaN.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
};

// Free functions, since a member operator cannot have the float on its left; both orders give the
// same result.
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace df
