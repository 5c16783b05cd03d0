/*
 * Maps a value from 0 to 1 to the place of a handle on a vertical track, and a pointer position
 * back to that value. A press records where the handle was grabbed, and it and later drags share
 * SetFromPointer, which reports changes through SetValue.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace df {

void Scrollbar::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so pushing past an end that is already reached tells nobody.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = Mathf::Clamp01(value);
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(size);
    UpdateVisuals();
}

// The handle's centre travels the track less the handle's own length.
void Scrollbar::SetFromPointer(Vec2 screen) {
    const RectTransform* track = GetComponent<RectTransform>();
    Vec2 local;
    if (!track || !track->ScreenPointToLocal(screen, local)) return;
    const RectF rect = track->rect();
    const float travel = rect.height * (1 - size_);
    // A handle as long as the track has nowhere to go, and the division below would be by zero.
    if (travel <= 0) return;
    // With y -100, height 200 and size 0.25, top is 75 and travel 150, so a pointer at 0 gives
    // 0.5.
    const float top = rect.y + rect.height - rect.height * size_ / 2;
    SetValue((top - (local.y - grabOffset_)) / travel);
}

bool Scrollbar::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return true;
    // Stays 0 for a press on the bare track, which centres the handle on the pointer.
    grabOffset_ = 0;
    const RectTransform* track = GetComponent<RectTransform>();
    Vec2 pointer, centre;
    if (handleRect && track && handleRect->ContainsScreenPoint(event.position) &&
        track->ScreenPointToLocal(event.position, pointer) && track->ScreenPointToLocal(handleRect->screenCenter(), centre))
        grabOffset_ = pointer.y - centre.y;
    SetFromPointer(event.position);
    return true;
}

void Scrollbar::OnDrag(PointerEvent& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

void Scrollbar::FrameUpdate() {
    Selectable::FrameUpdate();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect;
    if (!handle) return;
    // The anchors count from the bottom, the value from the top: value 0.5 and size 0.25 span
    // 0.375 to 0.625.
    const float top = 1 - value_ * (1 - size_);
    handle->SetAnchors({0, top - size_}, {1, top});
    handle->SetSizeDelta({0, 0});
    handle->SetAnchoredPosition({0, 0});
}

}  // namespace df
