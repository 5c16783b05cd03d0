/*
 * Holds a number between two ends and converts between it, a 0 to 1 fraction along the track, and
 * the anchors of the fill and handle. Pointer input becomes a fraction in SetFromPointer and goes
 * through SetValue, which clamps it, moves the visuals and then tells the listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace df {

// The ends may be given in either order. Reading the value clamps it too, so a change of ends or
// of wholeNumbers shows without a new SetValue.
float Slider::Clamped(float value) const {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = Mathf::Clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float before = this->value();
    SetValueWithoutNotify(value);
    // Compares values as read: with whole numbers, going from 2.6 to 3.1 is 3 both times and tells
    // nobody.
    if (this->value() != before) onValueChanged.Invoke(this->value());
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamped(value);
    UpdateVisuals();
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value()); }

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

// The handle's anchors are fractions of its parent, so the pointer has to be measured in that same
// rectangle. The fill's parent is the second choice, the slider's own rectangle the last.
RectTransform* Slider::Track() const {
    for (RectTransform* part : {handleRect.get(), fillRect.get()}) {
        const Transform* parent = part ? part->transform().parent() : nullptr;
        if (RectTransform* track = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr) return track;
    }
    return GetComponent<RectTransform>();
}

void Slider::SetFromPointer(Vec2 screen) {
    const RectTransform* track = Track();
    Vec2 local;
    if (!track || !track->ScreenPointToLocal(screen, local)) return;
    const RectF rect = track->rect();
    // On a track from -100 to 100, a pointer at 50 with no grab offset gives 0.75, or 7.5 between
    // ends 0 and 10.
    SetNormalizedValue(Mathf::InverseLerp(rect.x, rect.x + rect.width, local.x - grabOffset_));
}

bool Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return true;
    // Must be cleared on each press, or a press on the bare track would use the last grab's
    // offset.
    grabOffset_ = 0;
    // Grabbing the handle off its centre keeps it where it was grabbed rather than jumping.
    const RectTransform* track = Track();
    Vec2 pointer, centre;
    if (handleRect && track && handleRect->ContainsScreenPoint(event.position) &&
        track->ScreenPointToLocal(event.position, pointer) && track->ScreenPointToLocal(handleRect->screenCenter(), centre))
        grabOffset_ = pointer.x - centre.x;
    SetFromPointer(event.position);
    return true;
}

void Slider::OnDrag(PointerEvent& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::FrameUpdate() { UpdateVisuals(); }

// Only the horizontal anchors move; the vertical ones keep what the layout gave them. At 0.75 the
// fill's anchors run from 0 to 0.75 and both of the handle's sit at 0.75.
void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect) fill->SetAnchors({0, fill->anchorMin().y}, {t, fill->anchorMax().y});
    if (RectTransform* handle = handleRect) handle->SetAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
}

}  // namespace df
