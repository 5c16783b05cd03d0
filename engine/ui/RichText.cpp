/*
 * Turns marked-up UTF-8 into a flat list of characters, each carrying the style in force where it
 * stands. The parser walks the text once and offers each closed tag to ApplyTag, which either
 * changes the open styles, so the tag vanishes, or refuses it, so it comes out as plain
 * characters. The styles live for one call, and a tag left open simply runs to the end of the
 * text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <set>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/Utf8.h"

namespace df {
namespace {

constexpr int kMaxSize = 1000;

// Bold is a count, colour and size are separate stacks: tags of different kinds may close in any
// order, and a closing tag brings back the enclosing value.
struct Styles {
    int bold = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;
};

// One warning per distinct bad tag: labels are laid out again whenever their text changes.
void WarnOnce(std::string_view tag) {
    // Past 256 stored tags nothing more is logged, which bounds the set.
    static std::set<std::string, std::less<>> warned;
    if (warned.size() > 256 || warned.count(tag)) return;
    warned.emplace(tag);
    LogWarningf("rich text: bad tag <{}> shown as text", tag);
}

std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Applies the tag to the styles; false when it is not a tag we know, to be shown as text.
bool ApplyTag(std::string_view tag, Styles& styles) {
    if (tag == "b") return ++styles.bold, true;
    if (tag == "/b") return styles.bold > 0 && (--styles.bold, true);
    if (tag == "/color") return !styles.colors.empty() && (styles.colors.pop_back(), true);
    if (tag == "/size") return !styles.sizes.empty() && (styles.sizes.pop_back(), true);
    if (tag.starts_with("color=")) {
        const auto color = Color::ParseHex(Unquoted(tag.substr(6)));
        if (!color) return WarnOnce(tag), false;
        styles.colors.push_back(*color);
        return true;
    }
    if (tag.starts_with("size=")) {
        const std::string_view value = Unquoted(tag.substr(5));
        int size = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must use up the whole value: 12px stops before the p and is refused, as are
        // 0, 1001 and an overflow.
        if (error != std::errc{} || end != value.data() + value.size() || size <= 0 || size > kMaxSize)
            return WarnOnce(tag), false;
        styles.sizes.push_back(size);
        return true;
    }
    return false;
}

}  // namespace

void ParseRichText(std::string_view text, bool richText, std::vector<RichChar>& out) {
    out.clear();
    Styles styles;
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            // A '<' that meets another '<' before any '>' is plain text, and the later one is
            // still tried as a tag.
            const size_t close = text.find_first_of("<>", i + 1);
            if (close != std::string_view::npos && text[close] == '>' && ApplyTag(text.substr(i + 1, close - i - 1), styles)) {
                i = close + 1;
                continue;
            }
        }
        RichChar c;
        c.code = NextCodepoint(text, i);
        c.bold = styles.bold > 0;
        c.size = styles.sizes.empty() ? 0 : styles.sizes.back();
        c.hasColor = !styles.colors.empty();
        if (c.hasColor) c.color = styles.colors.back();
        out.push_back(c);
    }
}

}  // namespace df
