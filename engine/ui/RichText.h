// The markup labels understand: <color=#RRGGBB>, <color=#RRGGBBAA>, <b>, <size=N> and their
// closing tags, nested. An unknown tag, a bad value or a closing tag with nothing open stays as text.
#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace df {

struct RichChar {
    char32_t code = 0;
    int size = 0;  // in canvas units; 0 for the label's own size
    bool bold = false;
    bool hasColor = false;
    Color color;  // when hasColor; its alpha multiplies the label's
};

// With richText false every character is plain text.
void ParseRichText(std::string_view utf8, bool richText, std::vector<RichChar>& out);

}  // namespace df
