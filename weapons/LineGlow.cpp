#include "weapons/LineGlow.h"

#include "engine/render/LineRenderer.h"

namespace df {

void LineGlow::FrameUpdate() {
    if (!source || !glow) return;
    glow->useWorldSpace = source->useWorldSpace;
    glow->SetEnabled(source->enabled());
    glow->SetPositions(source->positions());  // assigning keeps the buffer: no allocation once grown
}

}  // namespace df
