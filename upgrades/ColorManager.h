// The fixed palette of the upgrade tree and its widgets.
#pragma once
#include "engine/math/Color.h"

namespace df {

struct ColorManager {
    static constexpr Color GrayColor{0.2f, 0.2f, 0.2f, 1};
    static constexpr Color DarkColor{0.1f, 0.1f, 0.1f, 1};
    static constexpr Color GreenColor{0, 0.5f, 0, 1};
    static constexpr Color DeepGreenColor{0, 0.25f, 0, 1};
    static constexpr Color SoftRedColor{0.9f, 0, 0, 1};
    static constexpr Color DeepRedColor{0.6f, 0, 0, 1};
    static constexpr Color SoftBlueColor{0, 0, 0.9f, 1};
    static constexpr Color DeepBlueColor{0, 0, 0.6f, 1};
};

}  // namespace df
