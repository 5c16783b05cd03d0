// The launch-back button; its pulse and click come later.
#pragma once
#include "engine/core/Component.h"

namespace df {

class LunchButton : public Component {
public:
    static inline LunchButton* instance = nullptr;
    bool scaling = false;  // shown and pulsing

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ShowButton() { scaling = true; }
    void HideButton() { scaling = false; }
};

}  // namespace df
