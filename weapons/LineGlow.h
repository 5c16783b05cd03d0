// The glow of a beam, chain or ring: a wider, fainter line on the same object that follows the
// points of the line it shines around, drawn additively so it reads the same in every renderer.
#pragma once
#include "engine/core/Component.h"

namespace df {

class LineRenderer;

class LineGlow : public Component {
public:
    LineRenderer* source = nullptr;  // the line whose points it follows
    LineRenderer* glow = nullptr;

    void FrameUpdate() override;  // shapes what is drawn: once a frame
};

}  // namespace df
