// The game camera; its framings and shake come later.
#pragma once
#include "engine/core/Component.h"

namespace df {

class MainCam : public Component {
public:
    static inline MainCam* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void CamShake() {}
    void ChangeViewRange() {}
    void ShowBattleField() {}
    void TurnToShowMotherShipSize() {}
};

}  // namespace df
