// Linear RGBA colour in [0, 1].
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Mathf.h"

namespace df {

// A plain value type. Arithmetic leaves components unclamped, so they may pass 1 or fall below 0
// along the way; ToRGBA8 clamps them when packing.
struct Color {
    // A default Color is opaque white, which leaves another colour unchanged when multiplied with
    // it.
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // Bits above the low 24 are ignored, so alpha has to come separately: 0xFF8000 gives r = 1, g
    // = 128 / 255, b = 0.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f,
                alpha};
    }
    // "#RRGGBB" or "#RRGGBBAA"; anything else gives none.
    static std::optional<Color> ParseHex(std::string_view text);

    // A t outside 0 to 1 extrapolates past a or b; Lerp clamps t first.
    static Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is multiplied along with the colour, here and in the scaling below; follow with
    // WithAlpha where the old alpha must stay.
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;

    // Packed as bytes r, g, b, a in memory order.
    uint32_t ToRGBA8() const;
};

}  // namespace df
