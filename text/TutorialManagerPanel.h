// The opening banner: slides up into view when the scene starts and back out a few seconds later.
#pragma once
#include "engine/core/Component.h"

namespace df {

class TutorialManagerPanel : public Component {
public:
    static inline TutorialManagerPanel* instance = nullptr;

    // Heights of the banner's centre above the bottom of the screen, in canvas units of the
    // 1920 x 1080 reference, so the banner sits and hides alike on every window size.
    static constexpr float kShownY = 50;
    static constexpr float kHiddenY = -60;
    static constexpr float kSlideSeconds = 0.35f;
    static constexpr float kShownForSeconds = 7;

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ShowTutorial();
    void HideTutorial();

private:
    void SlideTo(float y);
};

}  // namespace df
