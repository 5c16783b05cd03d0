#include "sim/SimChart.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace df {
namespace {

constexpr int kWidth = 960, kPanelHeight = 300, kMargin = 48, kGap = 36;
constexpr uint32_t kBackground = 0x0d1330, kAxis = 0x8ea0c8, kGrid = 0x222c52;
constexpr uint32_t kDiamond = 0x4fe3ff, kWave = 0xffd45a, kLost = 0xff5a4f;
constexpr int kGridLines = 4;
constexpr int kGlyphScale = 2;

// Digits and the capitals the chart writes, in 3 x 5 cells: one row of three bits per entry, top first.
std::array<uint8_t, 5> Glyph(char c) {
    static constexpr std::array<std::array<uint8_t, 5>, 10> kDigits = {{
            {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
            {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    }};
    if (c >= '0' && c <= '9') return kDigits[size_t(c - '0')];
    switch (c) {
        case 'A': return {2, 5, 7, 5, 5};
        case 'B': return {6, 5, 6, 5, 6};
        case 'C': return {7, 4, 4, 4, 7};
        case 'D': return {6, 5, 5, 5, 6};
        case 'E': return {7, 4, 6, 4, 7};
        case 'H': return {5, 5, 7, 5, 5};
        case 'I': return {7, 2, 2, 2, 7};
        case 'L': return {4, 4, 4, 4, 7};
        case 'M': return {5, 7, 7, 5, 5};
        case 'N': return {6, 5, 5, 5, 5};
        case 'O': return {7, 5, 5, 5, 7};
        case 'R': return {6, 5, 6, 5, 5};
        case 'S': return {7, 4, 7, 1, 7};
        case 'T': return {7, 2, 2, 2, 2};
        case 'U': return {5, 5, 5, 5, 7};
        case 'V': return {5, 5, 5, 5, 2};
        case 'W': return {5, 5, 7, 7, 5};
        default: return {0, 0, 0, 0, 0};  // a space, or a letter the chart never writes
    }
}

constexpr int kAdvance = 4 * kGlyphScale;

void DrawText(RgbImage& image, int left, int top, std::string_view text, uint32_t rgb) {
    for (char c : text) {
        const auto rows = Glyph(c);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (rows[size_t(row)] & (4 >> col))
                    image.FillRect(left + col * kGlyphScale, top + row * kGlyphScale, left + (col + 1) * kGlyphScale,
                                   top + (row + 1) * kGlyphScale, rgb);
        left += kAdvance;
    }
}

void DrawNumber(RgbImage& image, int right, int top, int value, uint32_t rgb) {
    const std::string text = std::to_string(value);
    DrawText(image, right - int(text.size()) * kAdvance, top, text, rgb);
}

// Rounds up to 1, 2 or 5 times a power of ten, so the grid lines fall on plain numbers.
int NiceCeiling(int value) {
    int step = 1;
    while (true) {
        for (int m : {1, 2, 5})
            if (value <= m * step) return m * step;
        step *= 10;
    }
}

void DrawPanel(RgbImage& image, int top, const std::vector<SimRunRecord>& runs, auto&& valueOf, auto&& colorOf) {
    const int left = kMargin, right = kWidth - kMargin / 2, bottom = top + kPanelHeight;
    int most = 1;
    for (const SimRunRecord& run : runs) most = std::max(most, valueOf(run));
    const int scaleMax = NiceCeiling(most);
    for (int i = 0; i <= kGridLines; ++i) {
        const int y = bottom - kPanelHeight * i / kGridLines;
        image.FillRect(left, y, right, y + 1, i == 0 ? kAxis : kGrid);
        DrawNumber(image, left - 6, y - 5, scaleMax * i / kGridLines, kAxis);
    }
    image.FillRect(left, top, left + 1, bottom, kAxis);
    const int n = std::max<int>(int(runs.size()), 1);
    const float slot = float(right - left - 2) / float(n);
    for (int i = 0; i < int(runs.size()); ++i) {
        const int x0 = left + 2 + int(slot * float(i)), x1 = std::max(x0 + 1, left + 2 + int(slot * float(i + 1)) - 1);
        const int height = int(int64_t(kPanelHeight) * valueOf(runs[size_t(i)]) / scaleMax);
        image.FillRect(x0, bottom - height, x1, bottom, colorOf(runs[size_t(i)]));
    }
}

}  // namespace

RgbImage DrawSimChart(const std::vector<SimRunRecord>& runs) {
    RgbImage image(kWidth, 2 * kPanelHeight + 2 * kMargin + kGap, kBackground);
    const int wavesTop = kMargin + kPanelHeight + kGap;
    constexpr int kTitleAbove = 22;
    DrawText(image, kMargin, kMargin - kTitleAbove, "DIAMONDS DELIVERED", kDiamond);
    DrawPanel(image, kMargin, runs, [](const SimRunRecord& r) { return r.diamondsDelivered; },
              [](const SimRunRecord&) { return kDiamond; });
    constexpr std::string_view kWavesTitle = "WAVES REACHED   ";
    DrawText(image, kMargin, wavesTop - kTitleAbove, kWavesTitle, kWave);
    DrawText(image, kMargin + int(kWavesTitle.size()) * kAdvance, wavesTop - kTitleAbove, "BASE LOST", kLost);
    DrawPanel(image, wavesTop, runs, [](const SimRunRecord& r) { return r.wavesReached; },
              [](const SimRunRecord& r) { return r.end == "baseDestroyed" ? kLost : kWave; });
    return image;
}

}  // namespace df
