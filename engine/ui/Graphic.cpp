/*
 * Carries element geometry from local canvas units into the draw list. Each point goes through the
 * element's matrix to screen pixels, then has its y turned over, since the draw list counts from
 * the top-left. Quad and Mesh set the texture, blend mode and clip before they add geometry, so it
 * lands in a batch with that state.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace df {

Vec2 UIDrawContext::ToDrawList(Vec2 local) const {
    const Vec2 screen = ToScreen(matrix, local);
    return {screen.x, screenHeight - screen.y};
}

Vec2 UIDrawContext::PixelsPerUnit() const {
    const Vec3 x = matrix.MultiplyVector({1, 0, 0}), y = matrix.MultiplyVector({0, 1, 0});
    return {Vec2(x).magnitude(), Vec2(y).magnitude()};
}

void UIDrawContext::Quad(TextureId texture, const Vec2 (&corners)[4], const RectF& uv, Color color, float texelScale) {
    const Vec2 placed[4] = {ToDrawList(corners[0]), ToDrawList(corners[1]), ToDrawList(corners[2]),
                            ToDrawList(corners[3])};
    list.SetState(texture, BlendMode::alpha, clip);
    list.AddQuad(placed, uv, color, texelScale);
}

// Overwrites the caller's vertices with draw-list pixels, so they must be built afresh in local
// units before another call.
void UIDrawContext::Mesh(TextureId texture, std::vector<DrawVertex>& vertices, const std::vector<uint32_t>& indices,
                         float texelScale) {
    if (vertices.empty() || indices.empty()) return;
    for (DrawVertex& v : vertices) {
        const Vec2 p = ToDrawList({v.x, v.y});
        v.x = p.x;
        v.y = p.y;
    }
    list.SetState(texture, BlendMode::alpha, clip);
    list.AddTriangles(vertices.data(), vertices.size(), indices.data(), indices.size());
    DrawBatch& batch = list.batches.back();
    // Keeps the larger scale, so a smaller request never lowers what the batch already carries.
    batch.texelScale = std::max(batch.texelScale, texelScale);
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Color Graphic::DrawnColor(Color base, const UIDrawContext& context) const {
    Color c = base * tint;
    c.a *= context.alpha;
    return c;
}

}  // namespace df
