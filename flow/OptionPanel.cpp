#include "flow/OptionPanel.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace df {

void OptionPanel::Awake() {
    instance = this;
    transform().SetLocalScale(0);
}

void OptionPanel::Update() {
    if (Input::GetKeyDown(Key::Escape)) ShowPanel();
}

void OptionPanel::ShowPanel() { transform().SetLocalScale(1); }

void OptionPanel::optionCloseButtonClick() { transform().SetLocalScale(0); }

}  // namespace df
