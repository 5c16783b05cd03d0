// One star of the field: it twinkles on scaled time, fully lit while its cosine is above one half,
// and draws out into a streak along the field's motion as the field speeds up.
#pragma once
#include "engine/core/Component.h"

namespace df {

class SpriteRenderer;

class Star : public Component {
public:
    float lightStrength = 0;
    float shainingSpeed = 0;
    SpriteRenderer* starSprite = nullptr;  // found under the star
    float offset = 0;
    float streakPerSpeed = 0;  // the sprite's extra length, in its widths, per unit of the field's speed

    void Awake() override;
    // Only what is drawn: once a display frame, not once a tick (a field of stars at x4 paid four times).
    void FrameUpdate() override;

private:
    void Streak();
};

}  // namespace df
