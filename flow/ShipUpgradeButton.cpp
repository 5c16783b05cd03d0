/*
 * Pulses with the launch button's rhythm, an eighth of a cycle ahead, while showing is set.
 */
#include "flow/ShipUpgradeButton.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "upgrades/UpgradeTreeManager.h"

namespace df {

void ShipUpgradeButton::Update() {
    if (showing) transform().SetLocalScale(1 + kPulse * std::cos(kPulseRate * Time::time() + kPulseLead));
}

void ShipUpgradeButton::OnMouseUpAsButton() {
    // Stops Update from writing the scale, which would fight the shrinking tween.
    showing = false;
    Tween::Scale(transform(), 0.0f, kShrinkSeconds);
    if (UpgradeTreeManager::instance) UpgradeTreeManager::instance->ShowPanel();
}

void ShipUpgradeButton::Hide() {
    showing = false;
    transform().SetLocalScale(0);
}

}  // namespace df
