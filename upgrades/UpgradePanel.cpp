/*
 * Hands clicks to the upgrade tree and mirrors the tree's state on the button. A click toggles the
 * tree, which calls UpdateButtonState back, so the look also follows when the tree is opened or
 * closed by other means.
 */
#include "upgrades/UpgradePanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "upgrades/UpgradeTreeManager.h"

namespace df {

void UpgradePanel::Awake() {
    instance = this;
    upgradeButton = GetComponentInChildren<Button>(true);
}

void UpgradePanel::UpgradeButtonClick() {
    if (UpgradeTreeManager::instance) UpgradeTreeManager::instance->ShowOrHideButtonClick();
    if (!upgradeButton) return;
    Transform& button = upgradeButton->transform();
    // Squared first, so a click during an earlier shake does not start the new one from a tilted
    // pose.
    button.SetLocalRotation(Quat::identity());
    // Turned about the view axis only: an interface button has no depth to tilt into.
    Tween::ShakeRotation(button, 0.15f, {0, 0, 10}, 10, 10, true);
}

void UpgradePanel::UpdateButtonState() {
    if (!upgradeButton) return;
    const UpgradeTreeManager* tree = UpgradeTreeManager::instance;
    // Without a tree the button takes its closed look: full alpha and full size.
    const bool shown = tree && tree->thisUpgradeTreeManagerEnum == UpgradeTreeManager::UpgradeTreeManagerEnum::Show;
    if (auto* image = upgradeButton->GetComponent<Image>())
        Tween::Float(*image, TweenProperty::alpha, [image] { return image->color.a; },
                     [image](float a) { image->color.a = a; }, shown ? kShownAlpha : 1.0f, kStateSeconds);
    Tween::Scale(upgradeButton->transform(), shown ? kShownScale : 1.0f, kStateSeconds);
}

void UpgradePanel::ShowButton() {
    if (upgradeButton) upgradeButton->gameObject().SetActive(true);
}

void UpgradePanel::HideButton() {
    if (upgradeButton) upgradeButton->gameObject().SetActive(false);
}

}  // namespace df
