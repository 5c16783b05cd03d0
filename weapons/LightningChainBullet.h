// One tesla discharge: it starts at the base, jumps each time to the monster in view closest to the
// one struck before, damages and stuns each once, and shows the chain as a line for half a second.
#pragma once
#include "engine/core/Component.h"

namespace df {

class LineRenderer;

class LightningChainBullet : public Component {
public:
    static constexpr float kLifeSeconds = 1;       // when nothing can be struck
    static constexpr float kChainShowSeconds = 0.5f;

    LineRenderer* lightningLine = nullptr;

    void Start() override;
};

}  // namespace df
