// The options panel; opening by button and Escape comes later. Its controls are OptionsManager's.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace df {

class OptionPanel : public Component {
public:
    static inline OptionPanel* instance = nullptr;

    void Awake() override {
        instance = this;
        transform().SetLocalScale(0);
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void optionCloseButtonClick() { transform().SetLocalScale(0); }
};

}  // namespace df
