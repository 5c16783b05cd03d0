// The round report; its rows and sequence come later.
#pragma once
#include "engine/core/Component.h"

namespace df {

class SettleMentPanel : public Component {
public:
    static inline SettleMentPanel* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ShowSettleMent() {}
};

}  // namespace df
