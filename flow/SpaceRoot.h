// The space view: the mothership, the star field and the child ship's pictures. It shows and hides
// that view, runs the first-start opening, answers clicks on the child ship, and carries the steps of
// the launch, the return and the final departure.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace df {

class SpaceRoot : public Component {
public:
    static inline SpaceRoot* instance = nullptr;

    std::vector<GameObject*> sprites;  // every sprite object under the root, gathered when created
    GameObject* shipGoButton = nullptr;
    GameObject* shipUpgradeButton = nullptr;
    bool startWithAnimation = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void StartGameOpenAnimation();
    void OpeningDialogueOverAndActiveStartButton();
    void Show();
    void Hide();
    void ShipLaunch();
    void ShipBack();
    void ShipReady();
    void SkipLandingAnimation();
    void SkipBackAnimation();
    void ChildShipClick();
    void MotherShipSetSail();
};

}  // namespace df
