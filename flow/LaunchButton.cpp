/*
 * Sets the button's scale anew each frame from the scaling flag, so ShowButton and HideButton only
 * flip the flag and take effect at the next Update.
 */
#include "flow/LaunchButton.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace df {

void LaunchButton::Awake() {
    instance = this;
    HideButtonFast();
}

void LaunchButton::HideButtonFast() {
    transform().SetLocalScale(0);
    scaling = false;
}

void LaunchButton::Update() {
    // With kPulse at 0.05 the scale swings between 0.95 and 1.05, one beat taking 2π / 5, about
    // 1.26 seconds of game time.
    transform().SetLocalScale(scaling ? 1 + kPulse * std::cos(kPulseRate * Time::time()) : 0);
}

}  // namespace df
