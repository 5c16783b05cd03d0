// A value between two ends, shown by a fill and a handle and set by pressing or dragging along it.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace df {

class RectTransform;

class Slider : public Selectable {
public:
    Ref<RectTransform> fillRect;    // stretched from the left end to the value
    Ref<RectTransform> handleRect;  // anchored at the value
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    float value() const { return Clamped(value_); }
    void SetValue(float value);  // tells the listeners when it changes
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    bool OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEnable() override;
    void FrameUpdate() override;  // keeps the fill and handle right when the ends change

private:
    float Clamped(float value) const;
    RectTransform* Track() const;  // the rectangle the value runs along
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();

    float value_ = 0;
    float grabOffset_ = 0;  // along the track, from the handle's centre to where it was grabbed
};

}  // namespace df
