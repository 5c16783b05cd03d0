// A label that shows a slider's value as the given format writes it, however the value was set.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace df {

class SliderValueText : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> label;
    std::function<std::string(float)> format;

    void FrameUpdate() override {
        if (slider && label && format) label->text = format(slider->value());
    }
};

}  // namespace df
