/*
 * Breaks styled characters into lines and places each glyph along its line. LayoutRichText first
 * measures every character, then walks them with a running pen, and its emit step writes out a
 * finished line whenever a newline or an overflow ends one. Measuring happens in whole font
 * pixels, while positions and sizes are stored in canvas units.
 */
#include "engine/ui/RichTextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/Font.h"
#include "engine/ui/Utf8Write.h"

namespace df {
namespace {

constexpr float kSlack = 0.01f;  // rounding must not push a line's last character over
constexpr std::u32string_view kClosing = U"，。！？、：；」』）】》〉’”…．～,.!?:;)]}%";
constexpr std::u32string_view kOpening = U"（「『【《〈‘“([{";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Needs j of at least 1. Spaces stay at the end of the line they follow, so in "ab cd" the only
// break is before the c.
bool CanBreakBefore(const std::vector<RichChar>& chars, size_t j) {
    const char32_t a = chars[j - 1].code, b = chars[j].code;
    if (IsSpace(b)) return false;
    if (IsSpace(a)) return true;
    if (IsClosingPunctuation(b) || IsOpeningPunctuation(a)) return false;
    return IsCJK(a) || IsCJK(b);
}

// Where to end a line that overflows at character i.
size_t BreakBefore(const std::vector<RichChar>& chars, size_t start, size_t i) {
    // Searches backwards for the break that keeps the most on the line, and stops short of start
    // so that the line is never left empty.
    for (size_t j = i; j > start; --j)
        if (CanBreakBefore(chars, j)) return j;
    // One long word: cut it, but never in front of closing punctuation.
    size_t j = i;
    while (j > start + 1 && IsClosingPunctuation(chars[j].code)) --j;
    // At least start + 1 as long as i is past start, which is what lets the caller's loop move
    // forward.
    return j;
}

// 24 units at 1.5 pixels per unit ask for 36 pixels; a tiny scale still asks for 1.
int PixelSize(float size, float ppu) { return std::max(1, int(std::lround(size * ppu))); }

}  // namespace

bool IsCJK(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}
bool IsClosingPunctuation(char32_t c) { return kClosing.find(c) != std::u32string_view::npos; }
bool IsOpeningPunctuation(char32_t c) { return kOpening.find(c) != std::u32string_view::npos; }

// Trailing spaces are included, line ends are not; a line past the last gives an empty string.
std::string RichTextLayout::LineText(size_t line) const {
    std::string text;
    if (line >= lines.size()) return text;
    for (size_t k = 0; k < lines[line].count; ++k) AppendUtf8(text, glyphs[lines[line].first + k].code);
    return text;
}

void LayoutRichText(const std::vector<RichChar>& chars, const RichTextSettings& settings, FontProvider& font,
                RichTextLayout& out) {
    out.glyphs.clear();
    out.lines.clear();
    out.width = out.height = 0;
    const float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1;
    const size_t n = chars.size();
    std::vector<float> advance(n);
    std::vector<int> pixels(n);
    for (size_t i = 0; i < n; ++i) {
        const RichChar& c = chars[i];
        pixels[i] = PixelSize(float(c.size > 0 ? c.size : settings.fontSize), ppu);
        // Dividing by ppu brings the advance back to canvas units: 18 pixels at 1.5 are 12 units.
        advance[i] = c.code == U'\n' ? 0 : font.GetGlyph(c.code, pixels[i], settings.bold || c.bold).advance / ppu;
    }

    // Writes the characters from "from" up to but not including "to" as one line, with x starting
    // again at 0.
    const auto emit = [&](size_t from, size_t to) {
        RichTextLine line;
        line.first = out.glyphs.size();
        float pen = 0, trimmed = 0;
        for (size_t k = from; k < to; ++k) {
            if (chars[k].code == U'\r') continue;
            const RichChar& c = chars[k];
            out.glyphs.push_back({c.code, pen, advance[k], pixels[k], settings.bold || c.bold, c.hasColor, c.color});
            pen += advance[k];
            if (!IsSpace(c.code)) trimmed = pen;
            line.height = std::max(line.height, font.LineHeight(pixels[k]) / ppu);
            line.ascent = std::max(line.ascent, font.Ascent(pixels[k]) / ppu);
        }
        line.count = out.glyphs.size() - line.first;
        // A blank line has no glyph to take its height from, so it gets that of the label's own
        // size.
        if (line.count == 0) {
            const int base = PixelSize(float(settings.fontSize), ppu);
            line.height = font.LineHeight(base) / ppu;
            line.ascent = font.Ascent(base) / ppu;
        }
        line.width = trimmed;
        line.end = pen;
        out.width = std::max(out.width, line.width);
        out.height += line.height * settings.lineSpacing;
        out.lines.push_back(line);
    };

    const bool wrap = settings.wrapWidth > 0;
    size_t start = 0, i = 0;
    float pen = 0;
    while (i < n) {
        const char32_t code = chars[i].code;
        if (code == U'\n') {
            emit(start, i);
            start = i = i + 1;
            pen = 0;
            continue;
        }
        // Spaces may hang over the edge, since the line's width leaves them out. With a width of
        // 50 and advances of 10, "abc def" overflows at the e and breaks before the d: the first
        // line has width 30 and end 40.
        if (wrap && i > start && !IsSpace(code) && pen + advance[i] > settings.wrapWidth + kSlack) {
            const size_t cut = BreakBefore(chars, start, i);
            emit(start, cut);
            // Going back to the cut measures the characters carried over again, as part of the new
            // line.
            start = i = cut;
            pen = 0;
            continue;
        }
        pen += advance[i];
        ++i;
    }
    // Runs even when nothing is left, so empty text gives one line and a final newline gives a
    // blank one.
    emit(start, n);
}

}  // namespace df
