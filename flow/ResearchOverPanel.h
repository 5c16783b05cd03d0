// A restart panel kept for controls bound in the scene; no step of the game opens it.
#pragma once
#include "engine/core/Component.h"

namespace df {

class ResearchOverPanel : public Component {
public:
    static inline ResearchOverPanel* instance = nullptr;
    static constexpr float kScaleSeconds = 0.15f;

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void Show();
    void Hide();
    void RestartButtonClick();
    // Its quit button has no action of its own.
    void QuitButtonClick() {}
};

}  // namespace df
