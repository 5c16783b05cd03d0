// The launch-back button: shown and pulsing between waves only; its click runs
// MainCanvas::ShipLaunchButtonClick.
#pragma once
#include "engine/core/Component.h"

namespace df {

class LaunchButton : public Component {
public:
    static inline LaunchButton* instance = nullptr;
    bool scaling = false;  // shown and pulsing
    static constexpr float kPulse = 0.05f;
    static constexpr float kPulseRate = 5;  // radians per second of game time

    void Awake() override;
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ShowButton() { scaling = true; }
    void HideButton() { scaling = false; }
    void HideButtonFast();
};

}  // namespace df
