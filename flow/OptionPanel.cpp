/*
 * Shows and hides the panel by setting its scale to 1 or 0 at once, with no tween, and leaves the
 * object active throughout.
 */
#include "flow/OptionPanel.h"

#include "engine/core/Transform.h"

namespace df {

void OptionPanel::Awake() {
    instance = this;
    transform().SetLocalScale(0);
}

void OptionPanel::ShowPanel() { transform().SetLocalScale(1); }

void OptionPanel::optionCloseButtonClick() { transform().SetLocalScale(0); }

}  // namespace df
