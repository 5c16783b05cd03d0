// The upgrade button at the mothership: opens the tree and shrinks away. It starts still; only a
// control bound in the scene makes it pulse again.
#pragma once
#include <numbers>

#include "engine/core/Component.h"

namespace df {

class ShipUpgradeButton : public Component {
public:
    static constexpr float kPulse = 0.15f;
    static constexpr float kPulseRate = 5;                      // radians per second of game time
    static constexpr float kPulseLead = std::numbers::pi_v<float> / 4;  // ahead of the launch button
    static constexpr float kShrinkSeconds = 0.25f;

    void Update() override;
    void OnMouseUpAsButton() override;
    void Show() { showing = true; }
    void Hide();

private:
    bool showing = false;
};

}  // namespace df
