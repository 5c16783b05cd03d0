/*
 * Draws short texts into an RgbImage from glyphs held as five rows of three bits. Draw looks up
 * each character's rows and fills one kScale square for each set bit, then moves right by
 * kAdvance. DrawRight uses Width to turn a right edge into the left edge that Draw expects.
 */
#include "sim/PixelFont.h"

#include <array>

namespace df::PixelFont {
namespace {

using Rows = std::array<uint8_t, 5>;  // top first; the bits 4, 2, 1 are the left, middle and right pixel

// Each row is a small bit mask: 'A' is {2, 5, 7, 5, 5}, so its top row lights the middle pixel,
// the second row the two outer ones and the third all three. Lower case is folded before the
// letter lookup, and an unknown sign gives a blank glyph that still takes up an advance.
Rows Glyph(char c) {
    static constexpr std::array<Rows, 10> kDigits = {{
            {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
            {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    }};
    static constexpr std::array<Rows, 26> kLetters = {{
            {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {7, 4, 4, 4, 7}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7},  // A-E
            {7, 4, 6, 4, 4}, {7, 4, 5, 5, 7}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 7},  // F-J
            {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7}, {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {7, 5, 5, 5, 7},  // K-O
            {7, 5, 7, 4, 4}, {7, 5, 5, 7, 1}, {6, 5, 6, 5, 5}, {7, 4, 7, 1, 7}, {7, 2, 2, 2, 2},  // P-T
            {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5}, {5, 5, 2, 2, 2},  // U-Y
            {7, 1, 2, 4, 7},                                                                      // Z
    }};
    if (c >= '0' && c <= '9') return kDigits[size_t(c - '0')];
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return kLetters[size_t(c - 'A')];
    switch (c) {
        case '.': return {0, 0, 0, 0, 2};
        case ',': return {0, 0, 0, 2, 4};
        case ':': return {0, 2, 0, 2, 0};
        case '-': return {0, 0, 7, 0, 0};
        case '+': return {0, 2, 7, 2, 0};
        case '=': return {0, 7, 0, 7, 0};
        case '%': return {5, 1, 2, 4, 5};
        case '/': return {1, 1, 2, 4, 4};
        case '(': return {1, 2, 2, 2, 1};
        case ')': return {4, 2, 2, 2, 4};
        default: return {0, 0, 0, 0, 0};  // a space, or a sign the chart never writes
    }
}

}  // namespace

// The gap after the last character isn't counted: two characters give 2 * 8 - 2 = 14 pixels. Empty
// text is handled apart, as the formula would otherwise give -2.
int Width(std::string_view text) { return int(text.size()) * kAdvance - (text.empty() ? 0 : kScale); }

void Draw(RgbImage& image, int left, int top, std::string_view text, uint32_t rgb) {
    for (char c : text) {
        const Rows rows = Glyph(c);
        // 4 >> col tests bits 4, 2 and 1 in turn, from left to right. FillRect excludes its right
        // and bottom edges, so neighbouring font pixels touch without overlapping.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (rows[size_t(row)] & (4 >> col))
                    image.FillRect(left + col * kScale, top + row * kScale, left + (col + 1) * kScale,
                                   top + (row + 1) * kScale, rgb);
        left += kAdvance;
    }
}

void DrawRight(RgbImage& image, int right, int top, std::string_view text, uint32_t rgb) {
    Draw(image, right - Width(text), top, text, rgb);
}

}  // namespace df::PixelFont
