#include "upgrades/UpdateRootShowHideButton.h"

#include "upgrades/UpdateManager.h"

namespace df {

void UpdateRootShowHideButton::OnMouseUp() {
    if (UpdateManager::instance) UpdateManager::instance->ShowOrHideButtonClick();
}

}  // namespace df
