/*
 * Pulses by writing its scale each frame while showing is set, between 0.85 and 1.15.
 */
#include "flow/ShipGoButton.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "flow/ChildShip.h"
#include "upgrades/UpgradeTreeManager.h"

namespace df {

void ShipGoButton::Update() {
    if (showing) transform().SetLocalScale(1 + kPulse * std::cos(kPulseRate * Time::time()));
}

void ShipGoButton::OnMouseUpAsButton() {
    // Cleared before the tween starts; otherwise Update would overwrite the shrinking scale every
    // frame.
    showing = false;
    if (UpgradeTreeManager::instance) UpgradeTreeManager::instance->HidePanel();
    Tween::Scale(transform(), 0.0f, kShrinkSeconds);
    if (auto* ship = scene().FindObjectOfType<ChildShip>()) ship->ShipGO();
}

// Show sets no scale itself, so after this the next Update brings the button back.
void ShipGoButton::HideFast() {
    showing = false;
    transform().SetLocalScale(0);
}

}  // namespace df
