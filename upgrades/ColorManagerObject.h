// The node colours of the upgrade tree, set in the scene and read by every node.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace df {

class ColorManagerObject : public Component {
public:
    static inline ColorManagerObject* instance = nullptr;

    Color upgradeContainerDefaultColor = Color::white();
    Color upgradeMoneyEnoughColor = Color::white();
    Color upgradeLockedColor = Color::white();
    Color upgradeSoldOutColor = Color::white();

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace df
