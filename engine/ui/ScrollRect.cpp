/*
 * Keeps one scroll offset and derives the content's position and the scrollbar's handle from it.
 * The wheel, drags and the bar's listener all go through SetScrollOffset, which clamps the offset
 * and then calls Apply to write both.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace df {

// The size delta is the content's true height because Apply puts both vertical anchors at the
// parent's top. Content shorter than the view gives 0.
float ScrollRect::maxOffset() const {
    const RectTransform* view = GetComponent<RectTransform>();
    if (!content || !view) return 0;
    return std::max(0.0f, content->sizeDelta().y - view->size().y);
}

void ScrollRect::SetScrollOffset(float offset) {
    offset_ = Mathf::Clamp(offset, 0.0f, maxOffset());
    Apply();
}

void ScrollRect::SetScrollbar(Scrollbar& bar) {
    scrollbar_ = &bar;
    // Apply answers with SetValueWithoutNotify, so moving the bar does not call this listener
    // again.
    bar.onValueChanged.AddListener([this](float value) { SetScrollOffset(value * maxOffset()); });
    Apply();
}

Scrollbar* ScrollRect::scrollbar() const { return scrollbar_.get(); }

void ScrollRect::Update() {
    const float wheel = Input::mouseScrollDelta().y;
    if (wheel == 0 || !IsInteractable()) return;
    const RectTransform* view = GetComponent<RectTransform>();
    const Vec3 pointer = Input::mousePosition();
    // A positive wheel step lowers the offset: at the default sensitivity one notch takes 150 to
    // 90.
    if (view && view->ContainsScreenPoint({pointer.x, pointer.y})) SetScrollOffset(offset_ - wheel * scrollSensitivity);
}

// The content may have grown or shrunk since the last frame.
void ScrollRect::FrameUpdate() {
    Selectable::FrameUpdate();
    SetScrollOffset(offset_);
}

bool ScrollRect::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    return true;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    const float scale = CanvasScaleOf(&gameObject());
    // The pointer moves in screen pixels and the offset is in canvas units: 30 pixels at scale 1.5
    // scroll by 20.
    if (IsInteractable() && scale > 0) SetScrollOffset(offset_ + event.delta.y / scale);
}

void ScrollRect::Apply() {
    if (RectTransform* moved = content) {
        moved->SetAnchors({0, 1}, {1, 1});
        moved->SetPivot({0.5f, 1});
        moved->SetAnchoredPosition({0, offset_});
        moved->SetSizeDelta({0, moved->sizeDelta().y});
    }
    if (Scrollbar* bar = scrollbar_) {
        const float total = maxOffset();
        const RectTransform* view = GetComponent<RectTransform>();
        const float contentHeight = content ? content->sizeDelta().y : 0;
        // A view of 100 over content of 400 gives a handle of 0.25; at offset 150 of 300 the value
        // is 0.5. Without content the handle fills the track.
        bar->SetSize(contentHeight > 0 && view ? std::min(1.0f, view->size().y / contentHeight) : 1);
        bar->SetValueWithoutNotify(total > 0 ? offset_ / total : 0);
    }
}

}  // namespace df
