// An on/off control: a click flips it, its checkmark shows while it is on.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace df {

class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;  // the checkmark, enabled while on
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);              // tells the listeners when it changes
    void SetIsOnWithoutNotify(bool on);

    bool OnPointerClick(PointerEvent& event) override;
    void OnEnable() override;

private:
    void ShowCheckmark();
    bool isOn_ = true;
};

}  // namespace df
