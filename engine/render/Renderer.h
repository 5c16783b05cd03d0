// Base of every world renderer: the world renderer asks each active one for its geometry once a frame.
#pragma once
#include "engine/core/Component.h"
#include "engine/render/RenderQueue.h"

namespace df {

inline constexpr float kPixelsPerUnit = 100;  // texture pixels in one world unit

class Renderer : public Component {
public:
    int sortingOrder = 0;  // lower draws first; depth decides within one order

    virtual void Render(const RenderView& view, RenderQueue& queue) = 0;
};

}  // namespace df
