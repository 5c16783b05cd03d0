#include "text/TutorialManagerPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "progression/DataManager.h"
#include "text/TextLoader.h"

namespace df {

void TutorialManagerPanel::Awake() {
    instance = this;
    ShowTutorial();
    DF_INVOKE(HideTutorial, kShownForSeconds);
}

// The registry is loaded by the time anything starts.
void TutorialManagerPanel::Start() {
    if (DataManager::baseSetSailLevel <= 0) return;
    if (auto* loader = gameObject().GetComponentInChildren<TextLoader>(true)) {
        loader->textKey = std::string(kSailedTextKey);
        loader->GetText();
    }
}

void TutorialManagerPanel::ShowTutorial() { SlideTo(kShownY); }

void TutorialManagerPanel::HideTutorial() { SlideTo(kHiddenY); }

// Anchored to the bottom edge of the screen; the slide runs on real time, so it plays while paused.
void TutorialManagerPanel::SlideTo(float y) {
    RectTransform& rect = RectTransform::Of(gameObject());
    Tween::Float(rect, TweenProperty::localPositionY, [&rect] { return rect.anchoredPosition().y; },
                 [&rect](float to) { rect.SetAnchoredPosition({rect.anchoredPosition().x, to}); }, y, kSlideSeconds)
        .Unscaled();
}

}  // namespace df
