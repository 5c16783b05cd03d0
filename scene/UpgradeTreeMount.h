// Keeps the upgrade tree's root in front of the camera, and the tree's own origin on the left
// edge of the view at every aspect and zoom, so the panel grows out of the screen's left side.
#pragma once
#include "engine/core/Component.h"

namespace df {

class UpgradeTreeMount : public Component {
public:
    Transform* leftEdge = nullptr;  // set by the builder
    float depth = 10;               // in front of the camera, world units

    void Start() override;
    void LateUpdate() override;
};

}  // namespace df
