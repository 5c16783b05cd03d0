// The energy shield relic weapon; its charge and discharge come later.
#pragma once
#include "engine/core/Component.h"

namespace df {

class EnergyShieldController : public Component {
public:
    static inline EnergyShieldController* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void BaseHitted() {}
};

}  // namespace df
