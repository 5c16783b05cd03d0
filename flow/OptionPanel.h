// The options panel: opened by its button and by Escape (PauseManager), closed by its close
// button, by Escape or by a wipe. Its controls are OptionsManager's.
#pragma once
#include "engine/core/Component.h"

namespace df {

class OptionPanel : public Component {
public:
    static inline OptionPanel* instance = nullptr;

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ShowPanel();
    void optionCloseButtonClick();
};

}  // namespace df
