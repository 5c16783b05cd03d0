// A vertical bar beside a scrolled view: its handle stands for the visible part, pressing or dragging
// along the track moves it. The value runs from 0 at the top to 1 at the bottom.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace df {

class RectTransform;

class Scrollbar : public Selectable {
public:
    Ref<RectTransform> handleRect;  // a child of the track, stretched across its width
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    float size() const { return size_; }  // the handle's share of the track, 0 to 1
    void SetValue(float value);           // tells the listeners when it changes
    void SetValueWithoutNotify(float value);
    void SetSize(float size);

    bool OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void FrameUpdate() override;

private:
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();

    float value_ = 0, size_ = 1;
    float grabOffset_ = 0;  // along the track, from the handle's centre to where it was grabbed
};

}  // namespace df
