// The launch button at the mothership: pulses until clicked, then shrinks away and sends the
// child ship down; it pulses again once a return's diamonds are all moved.
#pragma once
#include "engine/core/Component.h"

namespace df {

class ShipGoButton : public Component {
public:
    static constexpr float kPulse = 0.15f;
    static constexpr float kPulseRate = 5;  // radians per second of game time
    static constexpr float kShrinkSeconds = 0.25f;

    void Start() override { showing = true; }
    void Update() override;
    void OnMouseUpAsButton() override;
    void Show() { showing = true; }
    // Gone at once without a launch: a resumed round skips the flight.
    void HideFast();

private:
    bool showing = true;
};

}  // namespace df
