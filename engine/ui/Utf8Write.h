// Writing and trimming UTF-8, the other half of engine/render/Utf8.h.
#pragma once
#include <string>
#include <string_view>

#include "engine/render/Utf8.h"

namespace df {

// The lead byte tells the length and holds the highest bits; each following byte carries six more.
// U+20AC becomes E2 82 AC.
inline void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

inline size_t CountCodepoints(std::string_view text) {
    size_t count = 0;
    // NextCodepoint moves i itself, so the loop's step is free to count.
    for (size_t i = 0; i < text.size(); ++count) NextCodepoint(text, i);
    return count;
}

// Removes the last code point, with all its bytes.
inline void PopCodepoint(std::string& text) {
    while (!text.empty()) {
        // Continuation bytes start with the bits 10; removal goes on until another kind of byte
        // has gone. E2 82 AC takes three passes.
        const bool continuation = (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80;
        text.pop_back();
        if (!continuation) return;
    }
}

}  // namespace df
