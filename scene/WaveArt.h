// What the battlefield's objects share in how they are drawn: sorting orders, the tilt that turns
// an upright sprite to face the battlefield camera, and sprites with a pivot of our choosing.
#pragma once
#include <cmath>
#include <string_view>

#include "engine/math/Vec.h"

namespace df {

struct Sprite;

namespace WaveArt {

// Upright sprites lean back by the camera's pitch, so they face the camera of the battlefield
// framing at (0, 9.5, -15.4) looking at the base.
inline const float kFacingCameraPitch = std::atan2(9.5f, 15.4f) * Mathf::Rad2Deg;

inline constexpr int kShadowOrder = -10;
inline constexpr int kBodyOrder = 0;  // base, monsters, ruin: depth decides among them
inline constexpr int kBaseArcOrder = 2;
inline constexpr int kBulletOrder = 3;
inline constexpr int kLifeBarOrder = 5;  // back; fill and ticks draw just above it
inline constexpr int kTextOrder = 20;

// The sprite at the resource path with another pivot; copies are kept for the program's life.
const Sprite* LoadSprite(std::string_view path, Vec2 pivot);

}  // namespace WaveArt
}  // namespace df
