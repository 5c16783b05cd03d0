/*
 * Switches the tip object on and off from pointer enter and exit, and off again on disable, so it
 * does not stay up when its element is disabled while hovered.
 */
#include "engine/ui/HoverTip.h"

#include "engine/core/GameObject.h"

namespace df {

bool HoverTip::shown() const { return tip && tip->activeSelf(); }

bool HoverTip::OnPointerEnter(PointerEvent&) {
    Show(true);
    return false;  // the element's own controls still hear it
}

bool HoverTip::OnPointerExit(PointerEvent&) {
    Show(false);
    return false;
}

void HoverTip::OnDisable() { Show(false); }

void HoverTip::Show(bool on) {
    GameObject* object = tip;
    if (!object) return;
    if (on) object->transform().SetAsLastSibling();
    object->SetActive(on);
}

}  // namespace df
