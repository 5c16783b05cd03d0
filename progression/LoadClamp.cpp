/*
 * Limits numbers to a range and notes each change. Callers get the corrected value at once; the
 * notes wait for the destructor, which logs them together.
 */
#include "progression/LoadClamp.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/platform/Log.h"

namespace df {

LoadClamp::~LoadClamp() {
    if (!changes_.empty())
        LogWarningf("{}: values out of range were clamped: {}", file_, fmt::join(changes_, ", "));
}

int32_t LoadClamp::Int(std::string_view name, int32_t value, int32_t low, int32_t high) {
    const int32_t clamped = std::clamp(value, low, high);
    if (clamped != value) changes_.push_back(fmt::format("{} {} to {}", name, value, clamped));
    return clamped;
}

float LoadClamp::Float(std::string_view name, float value, float low, float high, float fallback) {
    // NaN is tested first because std::clamp would let it through: its comparisons with both
    // bounds are false.
    const float clamped = std::isnan(value) ? fallback : std::clamp(value, low, high);
    if (clamped != value || std::isnan(value)) changes_.push_back(fmt::format("{} {} to {}", name, value, clamped));
    return clamped;
}

}  // namespace df
