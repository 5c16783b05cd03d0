/*
 * Drives the button's size from the scaling flag each frame: a cosine pulse around 1 while it is
 * set, 0 while it is clear.
 */
#include "flow/LunchButton.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace df {

void LunchButton::Awake() {
    instance = this;
    HideButtonFast();
}

void LunchButton::HideButtonFast() {
    transform().SetLocalScale(0);
    scaling = false;
}

void LunchButton::Update() {
    transform().SetLocalScale(scaling ? 1 + kPulse * std::cos(kPulseRate * Time::time()) : 0);
}

}  // namespace df
