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

float TextMesh::FontSize() const { return float(fontSize > 0 ? fontSize : kDefaultFontSize); }

int TextMesh::Layout(float shownPixels, float& fitScale) {
    int rasterSize = GlyphRasterSize(shownPixels);
    LayoutText(text, rasterSize, bold, alignment, lineSpacing, layout_);
    fitScale = 1;
    if (fitBox.x <= 0 || fitBox.y <= 0 || layout_.width <= 0) return rasterSize;
    // The share of the size the block is drawn at, so that it fits.
    const auto shrink = [&](float drawnShare) {
        const float toFontPixels = FontSize() * drawnShare / float(rasterSize);
        const float fit = std::min({1.0f, fitBox.x / (layout_.width * toFontPixels),
                                    fitBox.y / (layout_.height * toFontPixels)});
        return std::max(drawnShare * fit, minFitScale);
    };
    fitScale = shrink(1);
    if (fitScale >= 1) return rasterSize;
    // Glyphs of a smaller raster size are not exactly smaller in proportion: measure again.
    rasterSize = GlyphRasterSize(shownPixels * fitScale);
    LayoutText(text, rasterSize, bold, alignment, lineSpacing, layout_);
    fitScale = std::min(fitScale, shrink(fitScale));
    return rasterSize;
}

Vec2 TextMesh::ShownSize() {
    if (text.empty()) return {};
    float fitScale = 1;
    const int rasterSize = Layout(FontSize(), fitScale);
    const float toFontPixels = FontSize() * fitScale / float(rasterSize);
    return {layout_.width * toFontPixels, layout_.height * toFontPixels};
}

void TextMesh::Render(const RenderView& view, RenderQueue& queue) {
    if (text.empty() || color.a <= 0) return;
    const Mat4& m = transform().localToWorldMatrix();
    const Vec3 origin = view.Project({m.at(0, 3), m.at(1, 3), m.at(2, 3)});
    const Vec2 axisX = view.ProjectVector({m.at(0, 0), m.at(1, 0), m.at(2, 0)});
    const Vec2 axisY = view.ProjectVector({m.at(0, 1), m.at(1, 1), m.at(2, 1)});

    // Glyphs are rasterised near the size they are shown at, then scaled to fit exactly.
    const float unitsPerFontPixel = characterSize * 0.1f;
    const float size = FontSize();
    const float shownPixels = size * unitsPerFontPixel * axisY.magnitude();
    if (shownPixels < 1) return;
    float fitScale = 1;
    const int rasterSize = Layout(shownPixels, fitScale);
    const float unitsPerRasterPixel = unitsPerFontPixel * size * fitScale / float(rasterSize);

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
