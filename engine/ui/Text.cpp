/*
 * Lays out a label's rich text only when needed, then draws it. Queries go through Refresh, which
 * compares a snapshot of the layout's inputs with the last one and parses or lays out again when
 * they differ. PlaceLines turns the cached lines into positions, shared by Draw and GetEndCaret.
 * Colour, alignment and vertical overflow are applied after the layout, so they are not part of
 * the snapshot.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace df {
namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\r' || c == U'\n'; }

}  // namespace

Text::Key Text::CurrentKey() const {
    const RectF rect = rectTransform().rect();
    Key key;
    key.text = text;
    key.rich = supportRichText;
    key.bold = bold;
    key.bestFit = resizeTextForBestFit;
    key.fontSize = fontSize;
    key.minSize = resizeTextMinSize;
    key.maxSize = resizeTextMaxSize;
    key.lineSpacing = lineSpacing;
    // A width of 0 means no wrapping, so a wrapping label in an empty rectangle gets 0.001 instead
    // and still wraps.
    key.wrapWidth = horizontalOverflow == HorizontalWrapMode::wrap ? std::max(rect.width, 0.001f) : 0;
    // Height affects the layout only through best fit; otherwise it stays 0, so a change of height
    // alone causes no new layout.
    key.fitHeight = resizeTextForBestFit ? rect.height : 0;
    key.pixelsPerUnit = CanvasScaleOf(&gameObject());
    key.font = &FontProvider::current();
    return key;
}

// Reads pixelsPerUnit from key_, so Refresh must have stored the current key first.
RichTextSettings Text::Settings(int size, float wrapWidth) const {
    RichTextSettings s;
    s.fontSize = size;
    s.bold = bold;
    s.lineSpacing = lineSpacing;
    s.wrapWidth = wrapWidth;
    s.pixelsPerUnit = key_.pixelsPerUnit;
    return s;
}

void Text::Refresh() {
    Key key = CurrentKey();
    if (valid_ && key == key_) return;
    // Parsing depends on the text and the rich flag alone; a new size or width reuses chars_.
    const bool textChanged = !valid_ || key.text != key_.text || key.rich != key_.rich;
    key_ = std::move(key);
    valid_ = true;
    if (textChanged) ParseRichText(key_.text, key_.rich, chars_);
    FontProvider& font = FontProvider::current();
    sizeUsed_ = std::max(1, fontSize);
    if (resizeTextForBestFit) {
        const RectF rect = rectTransform().rect();
        const auto fits = [&](int size) {
            LayoutRichText(chars_, Settings(size, key_.wrapWidth), font, layout_);
            // A wrapped word longer than the box is too wide as well.
            return layout_.height <= rect.height + 0.01f && layout_.width <= rect.width + 0.01f;
        };
        // Binary search for the largest size that fits. With 10 to 40 the first try is 25; if it
        // fits, the next is 33. Rounding mid up matters: at low 24 and high 25, rounding down
        // would try 24 forever. If nothing fits, the minimum is used.
        int low = std::max(1, resizeTextMinSize), high = std::max(low, resizeTextMaxSize);
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (fits(mid))
                low = mid;
            else
                high = mid - 1;
        }
        sizeUsed_ = low;
    }
    // The search leaves layout_ at the last size tried, which may not be the chosen one.
    LayoutRichText(chars_, Settings(sizeUsed_, key_.wrapWidth), font, layout_);
}

const RichTextLayout& Text::layout() {
    Refresh();
    return layout_;
}

int Text::fontSizeUsed() {
    Refresh();
    return sizeUsed_;
}

float Text::preferredWidth() {
    Refresh();
    // Measured into a local layout at fontSize, not the best fit's size, so the layout used for
    // drawing stays intact.
    RichTextLayout unwrapped;
    LayoutRichText(chars_, Settings(std::max(1, fontSize), 0), FontProvider::current(), unwrapped);
    return unwrapped.width;
}

float Text::preferredHeight() {
    Refresh();
    RichTextLayout wrapped;
    LayoutRichText(chars_, Settings(std::max(1, fontSize), key_.wrapWidth), FontProvider::current(), wrapped);
    return wrapped.height;
}

size_t Text::visibleLineCount() {
    Refresh();
    if (verticalOverflow == VerticalWrapMode::overflow) return layout_.lines.size();
    // Counts whole lines from the top, with a little slack for rounding. A height of 50 with
    // advances of 24 gives 2 lines, as the third would need 72.
    const float room = rectTransform().rect().height + 0.01f;
    float used = 0;
    size_t count = 0;
    for (const RichTextLine& line : layout_.lines) {
        used += layout_.LineAdvance(line, lineSpacing);
        if (used > room) break;
        ++count;
    }
    return count;
}

template <typename Place>
void Text::PlaceLines(Place&& place) {
    const size_t count = visibleLineCount();
    const RectF rect = rectTransform().rect();
    float total = 0;
    for (size_t i = 0; i < count; ++i) total += layout_.LineAdvance(layout_.lines[i], lineSpacing);
    // Anchors are numbered row by row, three to a row: 5 gives column 2 and row 1, the right edge
    // at middle height.
    const int column = int(alignment) % 3, row = int(alignment) / 3;
    // The y axis points up, so top is the block's upper edge. For a middle row with y 0, height
    // 100 and total 40 it is 70, and the lines fill 70 down to 30.
    float top = row == 0 ? rect.y + rect.height : row == 1 ? rect.y + (rect.height + total) * 0.5f : rect.y + total;
    for (size_t i = 0; i < count; ++i) {
        const RichTextLine& line = layout_.lines[i];
        const float x = column == 0 ? rect.x
                        : column == 1 ? rect.x + (rect.width - line.width) * 0.5f
                                      : rect.x + rect.width - line.width;
        const float box = layout_.LineAdvance(line, lineSpacing);
        // Half of the line's extra spacing goes above it, half below.
        place(line, x, top - (box - line.height) * 0.5f - line.ascent);
        top -= box;
    }
}

void Text::GetEndCaret(Vec2& foot, float& height) {
    Refresh();
    const RectF rect = rectTransform().rect();
    // Stands when no line is visible: the upper left corner with height 0. Otherwise each line
    // overwrites the last, leaving the final visible one.
    foot = {rect.x, rect.y + rect.height};
    height = 0;
    PlaceLines([&](const RichTextLine& line, float x, float baseline) {
        foot = {x + line.end, baseline - (line.height - line.ascent)};
        height = line.height;
    });
}

void Text::Draw(UIDrawContext& context) {
    Refresh();
    FontProvider& font = FontProvider::current();
    const float ppu = key_.pixelsPerUnit;
    const Color base = color;
    PlaceLines([&](const RichTextLine& line, float x, float baseline) {
        for (size_t k = 0; k < line.count; ++k) {
            const RichGlyph& g = layout_.glyphs[line.first + k];
            if (IsBlank(g.code)) continue;
            const Glyph glyph = font.GetGlyph(g.code, g.pixelSize, g.bold);
            if (glyph.width <= 0 || glyph.height <= 0) continue;
            // Glyph metrics are in pixels; dividing by ppu brings them to canvas units.
            const float left = x + g.x + glyph.bearingX / ppu, top = baseline + glyph.bearingY / ppu;
            const float right = left + glyph.width / ppu, bottom = top - glyph.height / ppu;
            const Vec2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
            // A tag's colour replaces the label's but is multiplied by its alpha, so fading the
            // label fades tagged text too.
            const Color tagged = g.hasColor ? g.color.WithAlpha(g.color.a * base.a) : base;
            context.Quad(glyph.texture, corners, glyph.uv, DrawnColor(tagged, context));
        }
    });
}

}  // namespace df
