// 4x4 affine matrices for transforms and cameras; stored column-major.
#pragma once
#include <array>

#include "engine/math/Quat.h"

namespace df {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    static Mat4 identity() { return {}; }
    static Mat4 Translate(Vec3 t);
    static Mat4 Rotate(Quat q);
    static Mat4 Scale(Vec3 s);
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    static Mat4 FromAxes(Vec3 x, Vec3 y, Vec3 z);

    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;   // affine: ignores the projective row
    Vec3 MultiplyVector(Vec3 v) const;
    Mat4 inverse() const;
    Quat rotation() const;  // of the upper 3x3, assumed orthonormal
};

}  // namespace df
