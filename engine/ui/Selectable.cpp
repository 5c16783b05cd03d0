/*
 * Tracks whether the pointer is over or pressing a control and turns that into a tint on its
 * graphic. The pointer handlers only set flags; FrameUpdate picks the colour they call for and
 * fades towards it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace df {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic) return g;
    return GetComponent<Graphic>();
}

// The order decides: disabled beats everything, and a press dragged off the control shows the
// normal colour until the pointer returns.
Color Selectable::StateColor() const {
    if (!IsInteractable()) return colors.disabledColor;
    if (pointerDown_ && pointerInside_) return colors.pressedColor;
    if (pointerInside_) return colors.highlightedColor;
    return colors.normalColor;
}

bool Selectable::OnPointerEnter(PointerEvent&) {
    pointerInside_ = true;
    return false;
}
bool Selectable::OnPointerExit(PointerEvent&) {
    pointerInside_ = false;
    return false;
}
bool Selectable::OnPointerDown(PointerEvent&) {
    pointerDown_ = true;
    return true;
}
bool Selectable::OnPointerUp(PointerEvent&) {
    pointerDown_ = false;
    return true;
}

void Selectable::OnEnable() {
    fadeFrom_ = fadeTo_ = StateColor();
    // Marks the fade as finished, so the control appears in its colour at once.
    fadeSeconds_ = colors.fadeDuration;
    if (Graphic* g = target()) g->tint = fadeTo_;
}

void Selectable::OnDisable() {
    // Clears the pointer state so that the control does not come back looking hovered or pressed.
    pointerInside_ = pointerDown_ = false;
    if (Graphic* g = target()) g->tint = Color::white();
}

// The tint fades on real time so controls answer while the game is paused.
void Selectable::FrameUpdate() {
    const Color wanted = StateColor();
    Graphic* g = target();
    if (!(wanted == fadeTo_)) {
        // Starts from the tint on show, so a change in mid-fade does not jump.
        fadeFrom_ = g ? g->tint : fadeTo_;
        fadeTo_ = wanted;
        fadeSeconds_ = 0;
    }
    fadeSeconds_ += Time::unscaledDeltaTime;
    // With a duration of 0.1, 0.05 seconds give the halfway colour; a duration of 0 switches at
    // once.
    const float t = colors.fadeDuration > 0 ? fadeSeconds_ / colors.fadeDuration : 1;
    if (g) g->tint = t >= 1 ? fadeTo_ : Color::Lerp(fadeFrom_, fadeTo_, t);
}

}  // namespace df
