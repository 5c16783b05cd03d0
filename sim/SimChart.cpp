/*
 * Draws a whole simulation as one image with two bar panels that share a game-time axis: diamonds
 * above, waves below. DrawSimChart builds a temporary Chart, which fixes the time span first,
 * because every horizontal position is scaled by it. Each panel lays its grid lines before its
 * bars, so the bars cover them, and the markers come last so that they stay visible on top. Both
 * panels hand their own height and colour functions to one shared bar routine, which keeps a run
 * in the same columns in each.
 */
#include "sim/SimChart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "sim/PixelFont.h"

namespace df {
namespace {

constexpr int kWidth = 960, kLeft = 64, kRight = kWidth - 24;
constexpr int kTitleTop = 10, kSubtitleTop = 28;
constexpr int kDiamondsTop = 84, kWavesTop = 384, kPanelHeight = 240;
constexpr int kCaptionAbove = 18;  // a panel's caption sits this far above it
constexpr int kRunRowBelow = 8, kHourRowBelow = 26;
// The 48 pixels under the lower panel hold the run numbers, 8 below its bottom edge, and the hour
// labels, 26 below it.
constexpr int kHeight = kWavesTop + kPanelHeight + 48;
constexpr uint32_t kBackground = 0x0d1330, kAxis = 0x8ea0c8, kGrid = 0x222c52, kText = 0xe6ecff;
constexpr uint32_t kDiamond = SimChartColor::diamonds, kWave = SimChartColor::waves, kLost = SimChartColor::lost;
constexpr uint32_t kLastBuy = SimChartColor::lastBuy, kSetSail = SimChartColor::setSail;
constexpr int kCycleWaves = 16;
constexpr int kLabelGap = 6;

// Game time at x1 that the x axis spans: to "setSail", else to the end of the last run.
double EndSeconds(const SimResult& result) {
    // Purchases do not stretch the span, so one made after the last docking can lie past it;
    // Marker allows for that.
    double end = result.setSail ? result.setSailSeconds : 0;
    for (const SimRunRecord& run : result.runs) end = std::max(end, run.startSeconds + run.gameSeconds);
    // With no runs and no "setSail" the span would be zero, and X divides by it.
    return std::max(end, 1.0);
}

// The last permanent purchase other than "setSail": when the tree had nothing more worth buying.
const SimPurchase* LastTreePurchase(const SimResult& result) {
    // Purchases are kept in buying order, so the last match is the latest. The pointer goes into
    // result.purchases, and is null when nothing but gold upgrades or "setSail" was bought.
    const SimPurchase* last = nullptr;
    for (const SimPurchase& p : result.purchases)
        if (p.withDiamonds && p.key != "baseSetSail") last = &p;
    return last;
}

// Holds the result by reference, so the result must outlive the chart.
class Chart {
public:
    explicit Chart(const SimResult& result) : result_(result), image_(kWidth, kHeight, kBackground), end_(EndSeconds(result)) {}

    RgbImage Draw() {
        Titles();
        DiamondsPanel();
        WavesPanel();
        TimeAxis();
        Markers();
        // A member is not moved on return by itself, so this spares a copy of the pixels. It also
        // empties the chart, so Draw is good for one call.
        return std::move(image_);
    }

private:
    // Maps 0 to two pixels right of the axis line and end_ to kRight exactly. With an end_ of
    // 3600, 1800 seconds gives 66 + 870 / 2 = 501.
    int X(double seconds) const { return kLeft + 2 + int(double(kRight - kLeft - 2) * seconds / end_); }

    void Titles() {
        const SimOptions& o = result_.options;
        // Without "setSail" the title gives the time at which the simulation stopped instead.
        const std::string sail = result_.setSail ? fmt::format("SET SAIL AFTER {:.2f} H", result_.setSailSeconds / 3600)
                                                 : fmt::format("NO SET SAIL IN {:.2f} H", result_.gameSeconds / 3600);
        PixelFont::Draw(image_, kLeft, kTitleTop, fmt::format("{} SEED {}: {}", o.policy, result_.seed, sail), kText);
        std::string options = fmt::format("X{}  RETURN BELOW {:.0f}% LIFE", o.speed, o.returnLifeShare * 100);
        if (o.returnAfterWaves > 0) options += fmt::format(" OR AFTER {} WAVES", o.returnAfterWaves);
        // The first key brings the heading and later ones only a space, so an empty list adds
        // nothing.
        for (size_t i = 0; i < o.skip.size(); ++i) options += (i == 0 ? "  SKIP " : " ") + o.skip[i];
        PixelFont::Draw(image_, kLeft, kSubtitleTop, options, kAxis);
    }

    // Bars from each run's launch to its docking, so the x axis is game time as well as runs.
    void Bars(int top, auto&& height, auto&& colorOf) {
        for (const SimRunRecord& run : result_.runs) {
            // Ending a pixel early leaves a gap between runs that follow at once: with an end_ of
            // 3600, a run from 0 to 360 has x0 = 66 and x1 = 152, and the next starts at 153. A
            // very short run still gets one column.
            const int x0 = X(run.startSeconds), x1 = std::max(x0 + 1, X(run.startSeconds + run.gameSeconds) - 1);
            // Heights grow upward from the panel's bottom, and the clamp keeps a bar from spilling
            // into the captions or the other panel.
            const int h = std::clamp(height(run), 0, kPanelHeight);
            image_.FillRect(x0, top + kPanelHeight - h, x1, top + kPanelHeight, colorOf(run));
        }
    }

    void GridLine(int y, const std::string& label, bool axis) {
        image_.FillRect(kLeft, y, kRight, y + 1, axis ? kAxis : kGrid);
        // The label ends left of the axis and is raised by half the font height, which centres it
        // on the line.
        PixelFont::DrawRight(image_, kLeft - kLabelGap, y - PixelFont::kHeight / 2, label, kAxis);
    }

    // Diamonds on a log scale: the first runs' tens stay visible beside the last runs' thousands.
    void DiamondsPanel() {
        PixelFont::Draw(image_, kLeft, kDiamondsTop - kCaptionAbove, "DIAMONDS DELIVERED A RUN (LOG SCALE)", kDiamond);
        // Starting at 1 keeps the scale valid when no run delivered anything.
        int most = 1;
        for (const SimRunRecord& run : result_.runs) most = std::max(most, run.diamondsDelivered);
        // The scale ends at the first power of ten that holds the best run, and never below 10: a
        // best of 1500 gives 4 decades and a top of 10000, while exactly 1000 gives 3.
        int decades = 1;
        while (std::pow(10.0, decades) < most) ++decades;
        const double top = std::log10(1 + std::pow(10.0, decades));
        // Adding 1 inside the logarithm puts zero diamonds at height 0, where a plain logarithm
        // would have no value. The top is shifted alike, so the highest power of ten fills the
        // panel.
        const auto y = [&](double value) { return int(kPanelHeight * std::log10(1 + value) / top); };
        const int bottom = kDiamondsTop + kPanelHeight;
        GridLine(bottom, "0", true);
        for (int d = 0; d <= decades; ++d) GridLine(bottom - y(std::pow(10.0, d)), fmt::format("{}", int(std::pow(10.0, d))), false);
        image_.FillRect(kLeft, kDiamondsTop, kLeft + 1, bottom, kAxis);
        Bars(kDiamondsTop, [&](const SimRunRecord& r) { return y(r.diamondsDelivered); },
             [](const SimRunRecord&) { return kDiamond; });
    }

    // Waves up to the best one, with a line at every end of a cycle through the level table.
    void WavesPanel() {
        const std::string caption = "WAVES REACHED   ";
        PixelFont::Draw(image_, kLeft, kWavesTop - kCaptionAbove, caption, kWave);
        // One text call takes one colour, so the second legend entry starts where the measured
        // width of the first ends.
        PixelFont::Draw(image_, kLeft + PixelFont::Width(caption) + PixelFont::kAdvance, kWavesTop - kCaptionAbove,
                        "BASE LOST", kLost);
        int best = 1;
        for (const SimRunRecord& run : result_.runs) best = std::max(best, run.wavesReached);
        // Lines fall on cycle ends only once the best wave is above 32. A best of 40 gives lines
        // at 16 and 32, a best of 20 uses steps of 4, and up to 8 every wave has its own.
        const int step = best > 2 * kCycleWaves ? kCycleWaves : best > 8 ? 4 : 1;
        // Multiplying before dividing matters in whole numbers: wave / best alone would be 0 for
        // every wave below the best. Since best is at least 1, the division is always defined.
        const auto y = [&](int wave) { return kPanelHeight * wave / best; };
        const int bottom = kWavesTop + kPanelHeight;
        GridLine(bottom, "0", true);
        for (int wave = step; wave < best; wave += step)
            if (y(best) - y(wave) >= PixelFont::kHeight + 2) GridLine(bottom - y(wave), std::to_string(wave), false);
        // The best wave always gets the top line, so the loop above leaves out lines whose labels
        // would run into this one.
        GridLine(kWavesTop, std::to_string(best), false);
        image_.FillRect(kLeft, kWavesTop, kLeft + 1, bottom, kAxis);
        Bars(kWavesTop, [&](const SimRunRecord& r) { return y(r.wavesReached); },
             [](const SimRunRecord& r) { return r.end == "baseDestroyed" ? kLost : kWave; });
    }

    // Under the bars: each run's number where there is room, and game hours at x1.
    void TimeAxis() {
        const int bottom = kWavesTop + kPanelHeight;
        PixelFont::DrawRight(image_, kLeft - 2 * kLabelGap, bottom + kRunRowBelow, "RUN", kAxis);
        // The first x at which a label may start. A number that would begin before it is dropped,
        // so narrow runs lose their numbers but keep their bars.
        int freeFrom = kLeft;
        for (const SimRunRecord& run : result_.runs) {
            const std::string label = std::to_string(run.run);
            const int centre = (X(run.startSeconds) + X(run.startSeconds + run.gameSeconds)) / 2;
            const int left = centre - PixelFont::Width(label) / 2;
            if (left < freeFrom) continue;
            PixelFont::Draw(image_, left, bottom + kRunRowBelow, label, kText);
            freeFrom = left + PixelFont::Width(label) + kLabelGap;
        }
        PixelFont::DrawRight(image_, kLeft - 2 * kLabelGap, bottom + kHourRowBelow, "HOURS", kAxis);
        const double hours = end_ / 3600;
        // Doubles from a quarter hour until at most 12 steps fit: 24 hours goes through 0.25, 0.5
        // and 1 to a step of 2, which gives 13 ticks counting the one at 0.
        double step = 0.25;
        while (hours / step > 12) step *= 2;
        // The small allowance keeps the last tick when rounding leaves hours just under a multiple
        // of the step.
        for (double h = 0; h <= hours + 1e-9; h += step) {
            const int x = X(h * 3600);
            image_.FillRect(x, bottom, x + 1, bottom + 4, kAxis);
            const std::string label = fmt::format("{:g}", h);
            PixelFont::Draw(image_, x - PixelFont::Width(label) / 2, bottom + kHourRowBelow, label, kAxis);
        }
    }

    void Marker(double seconds, const std::string& label, uint32_t rgb, int labelTop) {
        // X gives kRight at the end of the span and more beyond it, so the line is held in the
        // last column of the plot.
        const int x = std::min(X(seconds), kRight - 1);
        // Three pixels on and three off make a dashed line through both panels and the space
        // between them.
        for (int y = kDiamondsTop; y < kWavesTop + kPanelHeight; y += 6) image_.FillRect(x, y, x + 1, y + 3, rgb);
        const int right = x - kLabelGap, left = right - PixelFont::Width(label);
        image_.FillRect(left - 3, labelTop - 3, right + 3, labelTop + PixelFont::kHeight + 3, kBackground);  // readable over bars
        PixelFont::Draw(image_, left, labelTop, label, rgb);
    }

    // The labels sit at the top of different panels, so they cannot cover each other when both
    // times are close.
    void Markers() {
        if (const SimPurchase* last = LastTreePurchase(result_))
            Marker(last->gameSeconds, "LAST BUY " + last->key, kLastBuy, kDiamondsTop + 4);
        if (result_.setSail) Marker(result_.setSailSeconds, "SET SAIL", kSetSail, kWavesTop + 4);
    }

    const SimResult& result_;
    RgbImage image_;
    double end_;
};

}  // namespace

RgbImage DrawSimChart(const SimResult& result) { return Chart(result).Draw(); }

}  // namespace df
