/*
 * Makes rotations from axes, angles and directions, measures and blends them, and reads Euler
 * angles back. Most of the maths assumes unit quaternions, and degenerate input such as a zero
 * axis falls back to identity. LookRotation and eulerAngles go through Mat4, whose columns are the
 * turned axes. RotateTowards joins Angle and Slerp, so their thresholds also decide when a turn is
 * finished.
 */
#include "engine/math/Quat.h"

#include <cmath>

#include "engine/math/Mat4.h"

namespace df {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 n = axis.normalized();
    // An exact comparison is enough, because normalized returns exactly zero for a vector too
    // short to have a direction.
    if (n == Vec3{}) return identity();
    // Quaternions hold the half angle: 90 degrees about y gives sin 45 and cos 45, so y and w are
    // both about 0.707.
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The rightmost factor acts first, so this order is what makes z apply before x and x before
    // y; eulerAngles relies on the same order.
    return AngleAxis(yDegrees, Vec3::up()) * AngleAxis(xDegrees, Vec3::right()) * AngleAxis(zDegrees, Vec3::forward());
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.normalized();
    if (f == Vec3{}) return identity();
    Vec3 r = Vec3::Cross(up, f).normalized();
    // The cross product vanishes when up is zero or parallel to forward. Another reference then
    // stands in: +y, or +x if forward itself runs nearly along y.
    if (r == Vec3{}) r = Vec3::Cross(std::fabs(f.y) < 0.99f ? Vec3::up() : Vec3::right(), f).normalized();
    // f and r are perpendicular unit vectors, so their product already has length 1.
    const Vec3 u = Vec3::Cross(f, r);
    return Mat4::FromAxes(r, u, f).rotation();
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = from.normalized(), b = to.normalized();
    const float d = Vec3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // For opposite directions the cross product vanishes and w would be near 0, so a half turn
    // about a perpendicular axis is used. The second choice covers a lying along x.
    if (d < -0.999999f) {
        Vec3 axis = Vec3::Cross(Vec3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vec3::Cross(Vec3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vec3 c = Vec3::Cross(a, b);
    // Normalising (cross, 1 + dot) halves the angle without trigonometry: from +x to +y this is
    // (0, 0, 1, 1), which becomes 90 degrees about z.
    return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float Quat::Angle(Quat a, Quat b) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from
    // pushing acos out of its domain.
    const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    // Near 1 acos is too coarse in float, so angles under about 0.16 degrees read as 0.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // Of the two signs for b, this takes the one nearer a, so the blend follows the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // At small angles sin(theta) nears zero and the division below loses precision; a normalised
    // straight blend is almost the same path.
    if (d > 0.9995f)
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    const float theta = std::acos(d);
    const float sa = std::sin((1 - t) * theta) / std::sin(theta), sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero and lands exactly on the target. Otherwise 30 degrees of a 90 degree
    // gap gives t = 1/3.
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Quat Quat::normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-8f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Vec3 Quat::eulerAngles() const {
    const Mat4 m = Mat4::Rotate(*this);
    const auto wrap = [](float radians) {
        float d = radians * Mathf::Rad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        // Rounding can turn a tiny negative angle into almost 360; it is reported as 0 instead.
        return d >= 359.9999f ? 0.0f : d;
    };
    // In the y * x * z order this cell is -sin(x), and rounding may carry it just past 1, where
    // asin gives NaN. asin spans -90 to 90, so x comes back within 0 to 90 or from 270 up: -30
    // reads as 330.
    const float sinX = Mathf::Clamp(-m.at(1, 2), -1.0f, 1.0f);
    const float ex = std::asin(sinX);
    if (std::fabs(sinX) > 0.99999f)  // looking straight up or down: z folds into y
        return {wrap(ex), wrap(std::atan2(-m.at(2, 0), m.at(0, 0))), 0.0f};
    return {wrap(ex), wrap(std::atan2(m.at(0, 2), m.at(2, 2))), wrap(std::atan2(m.at(1, 0), m.at(1, 1)))};
}

}  // namespace df
