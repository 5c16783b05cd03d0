/*
 * Keeps the checkmark's enabled state in step with the on/off value; listeners hear only of
 * changes made through SetIsOn, which clicks also use.
 */
#include "engine/ui/Toggle.h"

namespace df {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (Graphic* check = graphic) check->SetEnabled(isOn_);
}

bool Toggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
    return true;
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckmark();
}

}  // namespace df
