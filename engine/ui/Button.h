// A control that calls its listeners when clicked, and gives a little while pressed.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace df {

class Button : public Selectable {
public:
    UIEvent<> onClick;
    float pressedScale = 0.95f;       // drawn scale while held down
    float pressScaleSeconds = 0.06f;  // real seconds to go all the way in or out

    bool OnPointerClick(PointerEvent& event) override;
    void FrameUpdate() override;
    void OnDisable() override;
};

}  // namespace df
