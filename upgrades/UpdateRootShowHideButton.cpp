/*
 * Passes a mouse release on to the tree's toggle, if a tree exists.
 */
#include "upgrades/UpdateRootShowHideButton.h"

#include "upgrades/UpgradeTreeManager.h"

namespace df {

void UpdateRootShowHideButton::OnMouseUp() {
    if (UpgradeTreeManager::instance) UpgradeTreeManager::instance->ShowOrHideButtonClick();
}

}  // namespace df
