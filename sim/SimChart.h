// The chart of a simulation: diamonds delivered (top) and waves reached (bottom), one bar a run.
#pragma once
#include <vector>

#include "sim/PngWriter.h"
#include "sim/SimRunLog.h"

namespace df {

RgbImage DrawSimChart(const std::vector<SimRunRecord>& runs);

}  // namespace df
