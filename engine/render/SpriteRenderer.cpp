/*
 * Turns a sprite and its object's matrix into one textured quad, projecting the local X and Y axes
 * once and building the four corners from them.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace df {

Vec2 SpriteRenderer::size() const {
    return sprite ? Vec2{sprite->width / kPixelsPerUnit, sprite->height / kPixelsPerUnit} : Vec2{};
}

void SpriteRenderer::Render(const RenderView& view, RenderQueue& queue) {
    if (!sprite || color.a <= 0) return;
    const Mat4& m = transform().localToWorldMatrix();
    // The local axes as screen offsets: corners are then two multiply-adds each.
    const Vec3 origin = view.Project({m.at(0, 3), m.at(1, 3), m.at(2, 3)});
    const Vec2 axisX = view.ProjectVector({m.at(0, 0), m.at(1, 0), m.at(2, 0)});
    const Vec2 axisY = view.ProjectVector({m.at(0, 1), m.at(1, 1), m.at(2, 1)});
    const Vec2 extent = size();
    float left = -sprite->pivot.x * extent.x, right = left + extent.x;
    float bottom = -sprite->pivot.y * extent.y, top = bottom + extent.y;
    // Only the signs change while the corners keep their texture coordinates, so a span of -0.5 to
    // 1.5 becomes 0.5 to -1.5 and shows mirrored about the pivot.
    if (flipX) left = -left, right = -right;
    if (flipY) bottom = -bottom, top = -top;
    const Vec2 o{origin.x, origin.y};
    const Vec2 corners[4] = {o + axisX * left + axisY * top, o + axisX * right + axisY * top,
                             o + axisX * right + axisY * bottom, o + axisX * left + axisY * bottom};
    // Screen pixels per texture pixel on the more stretched axis: 200 pixels to the unit gives 2.
    const float texelScale = std::max(axisX.magnitude(), axisY.magnitude()) / kPixelsPerUnit;
    queue.BeginItem(sortingOrder, origin.z, sprite->texture, blend);
    queue.AddQuad(corners, sprite->uv, color.ToRGBA8());
    queue.EndItem(texelScale, view.nearClip, view.farClip);
}

}  // namespace df
