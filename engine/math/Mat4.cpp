/*
 * Builds, combines, inverts and takes apart affine transforms that act on column vectors, so in a
 * * b the matrix b is applied first. The first three columns hold the images of the x, y and z
 * axes and the fourth holds the translation. The builders start from the default identity and
 * overwrite only the cells they need, which keeps the bottom row at 0, 0, 0, 1. The inverse and
 * the rotation read-out depend on that layout.
 */
#include "engine/math/Mat4.h"

#include <cmath>
#include <cstring>

namespace df {

Mat4 Mat4::Translate(Vec3 t) {
    Mat4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Rotate(Quat q) {
    // A rotation matrix's columns are the rotated unit axes, so turning the three axes gives the
    // whole matrix.
    const Vec3 x = q * Vec3::right(), y = q * Vec3::up(), z = q * Vec3::forward();
    return FromAxes(x, y, z);
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    // Most interface elements are unturned; an unturned rotation gives the axes back exactly.
    const bool unturned = q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1;
    // Scaling each rotated axis gives the same result as Translate * Rotate * Scale without two
    // matrix products: a point is scaled first, then turned, then moved.
    const Vec3 x = (unturned ? Vec3::right() : q * Vec3::right()) * s.x;
    const Vec3 y = (unturned ? Vec3::up() : q * Vec3::up()) * s.y;
    const Vec3 z = (unturned ? Vec3::forward() : q * Vec3::forward()) * s.z;
    Mat4 r = FromAxes(x, y, z);
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

// The axes become columns, not rows; swapping the two would give the transpose, which for a pure
// rotation is the opposite turn.
Mat4 Mat4::FromAxes(Vec3 x, Vec3 y, Vec3 z) {
    Mat4 r;
    r.at(0, 0) = x.x, r.at(1, 0) = x.y, r.at(2, 0) = x.z;
    r.at(0, 1) = y.x, r.at(1, 1) = y.y, r.at(2, 1) = y.z;
    r.at(0, 2) = z.x, r.at(1, 2) = z.y, r.at(2, 2) = z.z;
    return r;
}

// Column by column, four rows at a time; each element still sums its four products in order from
// zero, so the results are the same to the bit as the textbook loop.
Mat4 Mat4::operator*(const Mat4& o) const {
    typedef float Column __attribute__((vector_size(16)));
    Column a[4];
    // The copy goes through memcpy because m is an array of floats, which need not have the
    // 16-byte alignment of the vector type.
    std::memcpy(a, m.data(), sizeof a);
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        Column sum{0, 0, 0, 0};
        // o.m[col * 4 + k] is o.at(k, col): a result column is this matrix's columns weighted by
        // the entries of the other's column.
        for (int k = 0; k < 4; ++k) sum += a[k] * o.m[col * 4 + k];
        std::memcpy(&r.m[col * 4], &sum, sizeof sum);
    }
    return r;
}

// The fourth column is added, so points move with the translation; MultiplyVector leaves it out,
// as directions and offsets need.
Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Mat4 Mat4::inverse() const {
    // Affine inverse: invert the 3x3 by cofactors, then the translation.
    const float a = at(0, 0), b = at(0, 1), c = at(0, 2), d = at(1, 0), e = at(1, 1), f = at(1, 2), g = at(2, 0),
                h = at(2, 1), i = at(2, 2);
    // Cofactors of the first row. They give the determinant here and, once divided by it, the
    // first column of the inverse.
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    Mat4 r;
    // A matrix that flattens space has no inverse, so identity is returned. The determinant is a
    // product of scales, so very small ones count as flat too: 1e-5 on all three axes gives 1e-15.
    if (std::fabs(det) < 1e-12f) return r;
    const float s = 1.0f / det;
    r.at(0, 0) = A * s, r.at(0, 1) = -(b * i - c * h) * s, r.at(0, 2) = (b * f - c * e) * s;
    r.at(1, 0) = B * s, r.at(1, 1) = (a * i - c * g) * s, r.at(1, 2) = -(a * f - c * d) * s;
    r.at(2, 0) = C * s, r.at(2, 1) = -(a * h - b * g) * s, r.at(2, 2) = (a * e - b * d) * s;
    // Undoing p' = M * p + t needs -(inverse M) * t, so the 3x3 part must be filled in first. With
    // scale 2 and translation 5 on x, the inverse has scale 0.5 and translation -2.5.
    const Vec3 t = r.MultiplyVector({at(0, 3), at(1, 3), at(2, 3)});
    r.at(0, 3) = -t.x, r.at(1, 3) = -t.y, r.at(2, 3) = -t.z;
    return r;
}

Quat Mat4::rotation() const {
    const float m00 = at(0, 0), m11 = at(1, 1), m22 = at(2, 2);
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch makes s four times one quaternion component and divides by it, so the cases pick
    // a component that is not near zero. With a positive trace s is above 2. Half a turn about y
    // has diagonal -1, 1, -1 and trace -1, so the m11 branch runs: s = 4 and y = 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(at(2, 1) - at(1, 2)) / s, (at(0, 2) - at(2, 0)) / s, (at(1, 0) - at(0, 1)) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (at(0, 1) + at(1, 0)) / s, (at(0, 2) + at(2, 0)) / s, (at(2, 1) - at(1, 2)) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(at(0, 1) + at(1, 0)) / s, 0.25f * s, (at(1, 2) + at(2, 1)) / s, (at(0, 2) - at(2, 0)) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(at(0, 2) + at(2, 0)) / s, (at(1, 2) + at(2, 1)) / s, 0.25f * s, (at(1, 0) - at(0, 1)) / s};
    }
    // Takes out the rounding error left by the square root and the divisions.
    return q.normalized();
}

}  // namespace df
