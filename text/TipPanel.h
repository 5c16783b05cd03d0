// Five one-time hints, each shown once per saved game for a few seconds when it first becomes useful;
// the history record remembers which were shown.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace df {

class GameObject;

class TipPanel : public Component {
public:
    static inline TipPanel* instance = nullptr;

    // Scene settings: the hint objects, inactive until shown; each is used once and destroyed.
    Ref<GameObject> updateWithGoldTip;
    Ref<GameObject> launchShipTip;
    Ref<GameObject> changeGameSpeedTip;
    Ref<GameObject> updateWithDiamondTip;
    Ref<GameObject> skipAnimationTip;

    Ref<GameObject> currentShip;  // the hint on screen

    static constexpr float kShownSeconds = 5;
    static constexpr float kScaleSeconds = 0.15f;

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ShowUpdateWithGoldTip();
    void ShowLaunchShipTip();
    void ShowChangeGameSpeedTip();
    void ShowUpdateWithDiamondTip();
    void ShowSkipAnimationTip();
    void ShowTip(GameObject* _tip);

private:
    // Sets and saves the flag even when the hint object is missing.
    void ShowOnce(bool& shownFlag, GameObject* tip);
    // Removes whichever hint is on screen when it fires, not necessarily the one that started it.
    Routine HideLater();
};

}  // namespace df
