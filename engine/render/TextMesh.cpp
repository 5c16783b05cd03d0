#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace df {
namespace {
// Where the anchor sits in the block, 0..1 from the left and from the top.
Vec2 AnchorFraction(TextAnchor anchor) {
    const int index = int(anchor);
    return {float(index % 3) * 0.5f, float(index / 3) * 0.5f};
}
}  // namespace

void TextMesh::Render(const RenderView& view, RenderQueue& queue) {
    if (text.empty() || color.a <= 0) return;
    const Mat4& m = transform().localToWorldMatrix();
    const Vec3 origin = view.Project({m.at(0, 3), m.at(1, 3), m.at(2, 3)});
    const Vec2 axisX = view.ProjectVector({m.at(0, 0), m.at(1, 0), m.at(2, 0)});
    const Vec2 axisY = view.ProjectVector({m.at(0, 1), m.at(1, 1), m.at(2, 1)});

    // Glyphs are rasterised near the size they are shown at, then scaled to fit exactly.
    const float unitsPerFontPixel = characterSize * 0.1f;
    const float size = float(fontSize > 0 ? fontSize : kDefaultFontSize);
    const float shownPixels = size * unitsPerFontPixel * axisY.magnitude();
    if (shownPixels < 1) return;
    const int rasterSize = GlyphRasterSize(shownPixels);
    LayoutText(text, rasterSize, bold, alignment, lineSpacing, layout_);
    const float unitsPerRasterPixel = unitsPerFontPixel * size / float(rasterSize);

    const Vec2 anchorAt = AnchorFraction(anchor);
    const float left = -anchorAt.x * layout_.width, top = anchorAt.y * layout_.height;
    const Vec2 o{origin.x, origin.y};
    const auto place = [&](float x, float y) {  // layout pixels, y down, to screen
        return o + axisX * ((left + x) * unitsPerRasterPixel) + axisY * ((top - y) * unitsPerRasterPixel);
    };
    const uint32_t rgba = color.ToRGBA8();
    TextureId texture = ~TextureId(0);
    for (const PlacedGlyph& g : layout_.glyphs) {
        if (g.glyph.texture != texture) {
            texture = g.glyph.texture;
            queue.BeginItem(sortingOrder, origin.z, texture, BlendMode::alpha);
        }
        const Vec2 corners[4] = {place(g.x, g.y), place(g.x + g.glyph.width, g.y),
                                 place(g.x + g.glyph.width, g.y + g.glyph.height), place(g.x, g.y + g.glyph.height)};
        queue.AddQuad(corners, g.glyph.uv, rgba);
    }
    queue.EndItem(1, view.nearClip, view.farClip);
}

}  // namespace df
