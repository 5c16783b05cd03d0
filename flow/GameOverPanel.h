// The panel after a lost round: its research button brings the ship home and clears the field.
#pragma once
#include "engine/core/Component.h"

namespace df {

class GameOverPanel : public Component {
public:
    static inline GameOverPanel* instance = nullptr;
    static constexpr float kScaleSeconds = 0.1f;
    static constexpr float kLoseDialogueDelay = 1;

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void Show();
    void Hide();
    void HideFast();
    void ResearchButtonClick();
    void QuitButtonClick();
};

}  // namespace df
