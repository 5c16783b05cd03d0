/*
 * Runs the click listeners, and eases the drawn scale in and out with the press on unscaled time.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace df {

bool Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
    // Handled even when not interactable, so the click does not go on to a parent.
    return true;
}

void Button::FrameUpdate() {
    Selectable::FrameUpdate();
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const float wanted = isPointerDown() && isPointerInside() && IsInteractable() ? pressedScale : 1.0f;
    // By default 0.05 over 0.06 s, about 0.83 a second; a zero time jumps at once.
    const float speed = pressScaleSeconds > 0 ? Mathf::Abs(1 - pressedScale) / pressScaleSeconds : 1e9f;
    rect->SetDisplayScale(Mathf::MoveTowards(rect->displayScale(), wanted, speed * Time::unscaledDeltaTime));
}

void Button::OnDisable() {
    Selectable::OnDisable();
    if (RectTransform* rect = GetComponent<RectTransform>()) rect->SetDisplayScale(1);
}

}  // namespace df
