// The child ship; its flights, landing and docking come later.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace df {

class ChildShip : public Component {
public:
    static inline ChildShip* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // Shows one batch of diamonds flying to the mothership's store.
    void MoveDiamondToMotherShip(int32_t /*value*/) {}
};

}  // namespace df
