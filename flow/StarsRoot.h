// The star field around the mothership; its drift, slow-down and departure come later.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace df {

class StarsRoot : public Component {
public:
    enum class starsState : int32_t { moving = 0, slowDown = 1, stop = 2, setSail = 3, sailAway = 4 };

    static inline StarsRoot* instance = nullptr;
    starsState thisStarState = starsState::moving;  // its start value is a scene setting

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace df
