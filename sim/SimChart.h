// The chart of a simulation: what each run delivered (diamonds, log scale) and how far it got
// (waves), one bar a run across game time, with the last permanent purchase and "setSail" marked.
#pragma once
#include "sim/PngWriter.h"
#include "sim/SimRunLog.h"

namespace df {

namespace SimChartColor {
constexpr uint32_t diamonds = 0x4fe3ff, waves = 0xffd45a, lost = 0xff5a4f, lastBuy = 0xc890ff, setSail = 0x6cff8a;
}

RgbImage DrawSimChart(const SimResult& result);

}  // namespace df
