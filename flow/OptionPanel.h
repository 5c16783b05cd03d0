// The options panel: opened by its button and by Escape, closed only by its close button or a
// wipe. Its controls are OptionsManager's.
#pragma once
#include "engine/core/Component.h"

namespace df {

class OptionPanel : public Component {
public:
    static inline OptionPanel* instance = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ShowPanel();
    void optionCloseButtonClick();
};

}  // namespace df
