// The end of the voyage: after the mothership set sail and its last conversation, a screen with the
// voyage's figures and a button that starts the game again from the mothership.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace df {

class Text;

class EndingPanel : public Component {
public:
    static inline EndingPanel* instance = nullptr;
    static constexpr float kShowSeconds = 0.4f;  // real time: the game may stand still

    // Set in the scene: the value label of each figure.
    Ref<Text> timePlayedText, runsText, bestWaveText, diamondsDeliveredText, relicsFoundText;

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    bool shown() const;
    void Show();
    void BackButtonClick();

};

}  // namespace df
