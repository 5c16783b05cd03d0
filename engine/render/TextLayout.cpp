/*
 * Walks UTF-8 text once with a pen, placing glyph boxes in font pixels, then shifts whole lines
 * for centre or right alignment. LayoutText fills a caller-owned TextLayout, while
 * AppendScreenText keeps its own and draws the result at once as quads.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Utf8.h"

namespace df {
namespace {
// Must stay ascending, as GlyphRasterSize takes the first entry that is large enough: 50 gives 56,
// and beyond 160 gives 160.
constexpr int kRasterSizes[] = {8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96, 112, 128, 160};

// Lines are measured first, so each can be shifted once the block's width is known.
void AlignLines(TextLayout& out, TextAlignment alignment) {
    if (alignment == TextAlignment::Left) return;
    for (size_t l = 0; l < out.lines.size(); ++l) {
        const size_t end = l + 1 < out.lines.size() ? out.lines[l + 1].firstGlyph : out.glyphs.size();
        // In a block 100 wide, a line of 60 moves by 20 when centred and by 40 when right-aligned.
        const float room = out.width - out.lines[l].width;
        const float shift = alignment == TextAlignment::Center ? room * 0.5f : room;
        for (size_t g = out.lines[l].firstGlyph; g < end; ++g) out.glyphs[g].x += shift;
    }
}
}  // namespace

int GlyphRasterSize(float wantedPixels) {
    for (int size : kRasterSizes)
        if (float(size) >= wantedPixels) return size;
    return kRasterSizes[std::size(kRasterSizes) - 1];
}

void LayoutText(std::string_view utf8, int pixelSize, bool bold, TextAlignment alignment, float lineSpacing,
                TextLayout& out) {
    out.glyphs.clear();
    out.lines.clear();
    out.width = 0;
    FontProvider& font = FontProvider::current();
    const float ascent = font.Ascent(pixelSize);
    const float lineHeight = font.LineHeight(pixelSize) * lineSpacing;
    float penX = 0, baseline = ascent;
    size_t lineStart = 0;
    const auto endLine = [&] {
        out.lines.push_back({lineStart, penX});
        out.width = std::max(out.width, penX);
        lineStart = out.glyphs.size();
        penX = 0;
    };
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodepoint(utf8, i);
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            endLine();
            baseline += lineHeight;
            continue;
        }
        const Glyph& glyph = font.GetGlyph(cp, pixelSize, bold);
        // A glyph with an empty bitmap gets no box, yet the pen must still advance past it.
        if (glyph.width > 0 && glyph.height > 0)
            out.glyphs.push_back({glyph, penX + glyph.bearingX, baseline - glyph.bearingY});
        penX += glyph.advance;
    }
    // The last line has no newline to close it; empty text thus yields one line of width 0.
    endLine();
    // Spacing stretches only the steps between lines: three lines of height 20 at 1.5 give 2 * 30
    // + 20 = 80.
    out.height = baseline - ascent + font.LineHeight(pixelSize);
    AlignLines(out, alignment);
}

void AppendScreenText(DrawList& list, std::string_view utf8, float x, float y, int pixelSize, Color color) {
    static TextLayout layout;
    LayoutText(utf8, pixelSize, false, TextAlignment::Left, 1, layout);
    for (const PlacedGlyph& g : layout.glyphs) {
        // Rounded to whole pixels so the unscaled bitmap lines up with the pixel grid.
        const float left = std::round(x + g.x), top = std::round(y + g.y);
        const float right = left + g.glyph.width, bottom = top + g.glyph.height;
        const Vec2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        list.SetState(g.glyph.texture, BlendMode::alpha);
        list.AddQuad(corners, g.glyph.uv, color);
    }
}

}  // namespace df
