// One star of the field: it twinkles on scaled time, fully lit while its cosine is above one half.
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

    void Awake() override;
    void Update() override;
};

}  // namespace df
