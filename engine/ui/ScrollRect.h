// A viewport over a taller content: the wheel over it, a drag inside it and its scrollbar move the
// content up and down, never past its ends. The viewport is the object's own rectangle (clip it
// with a RectMask2D); the content is a child anchored at its top that grows downwards.
#pragma once
#include "engine/ui/Selectable.h"

namespace df {

class RectTransform;
class Scrollbar;

class ScrollRect : public Selectable {
public:
    Ref<RectTransform> content;
    float scrollSensitivity = 60;  // canvas units per notch of the wheel

    float scrollOffset() const { return offset_; }  // canvas units the content is moved up
    float maxOffset() const;                        // the content's overhang below the viewport
    void SetScrollOffset(float offset);             // kept between the ends
    void ScrollToEnd() { SetScrollOffset(maxOffset()); }
    bool atEnd() const { return offset_ >= maxOffset() - 0.5f; }

    // The bar follows the view and moves it.
    void SetScrollbar(Scrollbar& bar);
    Scrollbar* scrollbar() const;

    void Update() override;  // the wheel, in the step that samples it
    void FrameUpdate() override;
    bool OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void Apply();

    Ref<Scrollbar> scrollbar_;
    float offset_ = 0;
};

}  // namespace df
