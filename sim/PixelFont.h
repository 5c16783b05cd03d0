// A 3 x 5 pixel font for the chart: digits, capitals (lower case is drawn as capitals) and the
// few signs a chart writes.
#pragma once
#include <string_view>

#include "sim/PngWriter.h"

namespace df::PixelFont {

constexpr int kScale = 2;             // screen pixels per font pixel
constexpr int kAdvance = 4 * kScale;  // one character and its gap
constexpr int kHeight = 5 * kScale;

int Width(std::string_view text);
void Draw(RgbImage& image, int left, int top, std::string_view text, uint32_t rgb);
// Drawn so that the text ends at `right`.
void DrawRight(RgbImage& image, int right, int top, std::string_view text, uint32_t rgb);

}  // namespace df::PixelFont
