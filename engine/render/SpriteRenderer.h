// Draws a sprite as a quad in its object's local XY plane, 100 texture pixels to the unit, around its pivot.
#pragma once
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace df {

class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false;  // mirrors around the pivot
    bool flipY = false;
    BlendMode blend = BlendMode::alpha;

    // Size in world units before the transform's scale.
    Vec2 size() const;

    void Render(const RenderView& view, RenderQueue& queue) override;
};

}  // namespace df
