// Lays plain UTF-8 text out in lines with the current font: glyph boxes in pixels, y down from the block's top.
#pragma once
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace df {

enum class TextAlignment { Left, Center, Right };

struct PlacedGlyph {
    Glyph glyph;
    float x = 0, y = 0;  // top-left of the bitmap
};

struct TextLayout {
    struct Line {
        size_t firstGlyph;
        float width;
    };
    std::vector<PlacedGlyph> glyphs;
    std::vector<Line> lines;
    float width = 0, height = 0;  // of the whole block
};

// Lines break at '\n' only; lineSpacing scales the font's line height.
void LayoutText(std::string_view utf8, int pixelSize, bool bold, TextAlignment alignment, float lineSpacing,
                TextLayout& out);

// Screen text for overlays: top-left at (x, y) in draw-list pixels.
void AppendScreenText(DrawList& list, std::string_view utf8, float x, float y, int pixelSize, Color color);

// A glyph size from a short ladder at or above the size wanted, so zooming does not make a new atlas every frame.
int GlyphRasterSize(float wantedPixels);

}  // namespace df
