// Keeps the assistant's dialogue bubble clear of the open upgrade tree, which fills the left of the
// screen where that bubble stands: while the tree is open the bubble stands right of it.
#pragma once
#include "engine/core/Component.h"

namespace df {

class RectTransform;

class BubbleAside : public Component {
public:
    RectTransform* bubble = nullptr;  // set in the scene: the assistant's container
    float asideShift = 0;             // canvas units to the right while the tree is open

    void Start() override;
    // Once a display frame, as it is only seen.
    void FrameUpdate() override;

private:
    float restX_ = 0;
};

}  // namespace df
