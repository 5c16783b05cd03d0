/*
 * Picks a mesh builder by image type, fills the reused mesh in local units and hands it to the
 * context, which converts it in place; the mesh is therefore rebuilt on every draw.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace df {

void Image::SetNativeSize() {
    if (sprite) rectTransform().SetSize({sprite->width, sprite->height});
}

void Image::Draw(UIDrawContext& context) {
    const RectF rect = rectTransform().rect();
    const RectF uv = sprite ? sprite->uv : RectF{0, 0, 1, 1};
    const uint32_t rgba = DrawnColor(color, context).ToRGBA8();
    const bool hasBorders = sprite && (sprite->borderLeft > 0 || sprite->borderRight > 0 || sprite->borderBottom > 0 ||
                                       sprite->borderTop > 0);
    // Sliced without a sprite or borders falls through to the plain mesh, as there are no corners
    // to keep.
    if (type == ImageType::sliced && hasBorders)
        SlicedMesh(rect, uv, *sprite, rgba, mesh_);
    else if (type == ImageType::filled)
        FilledMesh(rect, uv, fillMethod, fillOrigin, fillAmount, fillClockwise, rgba, mesh_);
    else
        SimpleMesh(rect, uv, rgba, mesh_);
    const Vec2 ppu = context.PixelsPerUnit();
    float texelScale = 1;
    // The more stretched axis decides: a 100 x 50 sprite filling 200 x 200 units at one pixel per
    // unit gives max(2, 4) = 4.
    if (sprite && sprite->width > 0 && sprite->height > 0)
        texelScale = type == ImageType::sliced ? std::max(ppu.x, ppu.y)
                                               : std::max(ppu.x * rect.width / sprite->width,
                                                          ppu.y * rect.height / sprite->height);
    context.Mesh(sprite ? sprite->texture : 0, mesh_.vertices, mesh_.indices, texelScale);
}

}  // namespace df
