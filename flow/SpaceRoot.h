// The space view and the voyage steps; showing, hiding, the opening and the flights come later.
#pragma once
#include "engine/core/Component.h"

namespace df {

class SpaceRoot : public Component {
public:
    static inline SpaceRoot* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ShipLunch();
    void SkipBackAnimation();
    void ShipReady() {}
    void MotherShipSetSail() {}
    void OpeningDialogueOverAndActiveStartButton() {}
};

}  // namespace df
