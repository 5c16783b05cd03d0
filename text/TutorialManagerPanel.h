// The opening banner: slides up into view when the scene starts and back out a few seconds later.
// Once the mothership has set sail it says the voyage is over instead of giving the first hint.
#pragma once
#include <string_view>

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

    static constexpr std::string_view kSailedTextKey = "tutorialBannerSailed";

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ShowTutorial();
    void HideTutorial();

private:
    void SlideTo(float y);
};

}  // namespace df
