// Keeps the dialogue bubbles clear of what the player needs to reach: while the upgrade tree is
// open (it fills the left of the screen, where the assistant speaks) the assistant's bubble stands
// right of it, and while the launch-back button is up (between the two bubbles, low in the middle)
// both bubbles stand above it.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace df {

class RectTransform;

class BubbleAside : public Component {
public:
    RectTransform* bubble = nullptr;     // set in the scene: the assistant's container
    RectTransform* commander = nullptr;  // and the commander's
    float asideShift = 0;                // canvas units to the right while the tree is open
    float launchLift = 0;                // canvas units up while the launch-back button is up

    void Start() override;
    // Once a display frame, as it is only seen.
    void FrameUpdate() override;

private:
    Vec2 restAssistant_, restCommander_;
};

}  // namespace df
