// Counts, levels and prices clamp at the 32-bit limits instead of wrapping round.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace df {

constexpr int32_t SaturateToInt32(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) { return SaturateToInt32(int64_t(a) + b); }

}  // namespace df
