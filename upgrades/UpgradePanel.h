// The heads-up button that opens and closes the upgrade tree; it dims and shrinks while the tree is open.
#pragma once
#include "engine/core/Component.h"

namespace df {

class Button;

class UpgradePanel : public Component {
public:
    static constexpr float kShownAlpha = 0.35f;
    static constexpr float kShownScale = 0.75f;
    static constexpr float kStateSeconds = 0.15f;

    static inline UpgradePanel* instance = nullptr;
    Button* upgradeButton = nullptr;  // found among the children

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void UpgradeButtonClick();
    void UpdateButtonState();
    void ShowButton();
    void HideButton();
};

}  // namespace df
