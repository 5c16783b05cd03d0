// Lines of styled characters: measured with the current font, wrapped at word breaks for Latin
// text and between any two characters for Chinese, where no line may start with closing
// punctuation ("，。！？、：；」』）" and the like) nor end with opening punctuation.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace df {

class FontProvider;

struct RichTextSettings {
    int fontSize = 24;        // canvas units, for characters without a size tag
    bool bold = false;
    float lineSpacing = 1;    // times the font's line height
    float wrapWidth = 0;      // canvas units; 0 or less does not wrap
    float pixelsPerUnit = 1;  // screen pixels per canvas unit: glyphs are measured at the size they show
};

struct RichGlyph {
    char32_t code;
    float x;         // from the line's start, canvas units
    float advance;
    int pixelSize;   // the size to ask the font for
    bool bold;
    bool hasColor;
    Color color;
};

struct RichTextLine {
    size_t first = 0, count = 0;  // glyphs
    float width = 0;              // without trailing spaces, for alignment
    float end = 0;                // the pen after the last glyph, spaces included
    float height = 0;             // the font's line height at its largest character
    float ascent = 0;
};

struct RichTextLayout {
    std::vector<RichGlyph> glyphs;
    std::vector<RichTextLine> lines;  // at least one, empty text included
    float width = 0;              // the widest line
    float height = 0;             // every line, spacing included

    float LineAdvance(const RichTextLine& line, float lineSpacing) const { return line.height * lineSpacing; }
    std::string LineText(size_t line) const;  // UTF-8
};

void LayoutRichText(const std::vector<RichChar>& chars, const RichTextSettings& settings, FontProvider& font,
                RichTextLayout& out);

bool IsCJK(char32_t c);
bool IsClosingPunctuation(char32_t c);
bool IsOpeningPunctuation(char32_t c);

}  // namespace df
