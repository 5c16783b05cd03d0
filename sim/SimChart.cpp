#include "sim/SimChart.h"

#include <algorithm>
#include <array>
#include <string>

namespace df {
namespace {

constexpr int kWidth = 960, kPanelHeight = 300, kMargin = 48, kGap = 36;
constexpr uint32_t kBackground = 0x0d1330, kAxis = 0x8ea0c8, kGrid = 0x222c52;
constexpr uint32_t kDiamond = 0x4fe3ff, kWave = 0xffd45a, kLost = 0xff5a4f;
constexpr int kGridLines = 4;
constexpr int kGlyphScale = 2;

// Digits 0-9 in 3 x 5 cells, one row of three bits per entry, top row first.
constexpr std::array<std::array<uint8_t, 5>, 10> kDigits = {{
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};

void DrawNumber(RgbImage& image, int right, int top, int value, uint32_t rgb) {
    const std::string text = std::to_string(value);
    int x = right - int(text.size()) * 4 * kGlyphScale;
    for (char c : text) {
        const auto& rows = kDigits[size_t(c - '0')];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (rows[size_t(row)] & (4 >> col))
                    image.FillRect(x + col * kGlyphScale, top + row * kGlyphScale, x + (col + 1) * kGlyphScale,
                                   top + (row + 1) * kGlyphScale, rgb);
        x += 4 * kGlyphScale;
    }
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
    DrawPanel(image, kMargin, runs, [](const SimRunRecord& r) { return r.diamondsDelivered; },
              [](const SimRunRecord&) { return kDiamond; });
    DrawPanel(image, kMargin + kPanelHeight + kGap, runs, [](const SimRunRecord& r) { return r.wavesReached; },
              [](const SimRunRecord& r) { return r.end == "baseDestroyed" ? kLost : kWave; });
    return image;
}

}  // namespace df
