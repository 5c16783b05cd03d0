/*
 * Checks what the markup parser keeps as text and which colour, size and weight it attaches to
 * each character. Parse runs the parser, and Shown turns the resulting characters back into UTF-8
 * so that they compare with a plain string. Style fields are checked character by character, and
 * the warning for a bad colour through the log buffer.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8Write.h"

namespace df {
namespace {

std::vector<RichChar> Parse(std::string_view text, bool rich = true) {
    std::vector<RichChar> out;
    ParseRichText(text, rich, out);
    return out;
}

std::string Shown(const std::vector<RichChar>& chars) {
    std::string text;
    for (const RichChar& c : chars) AppendUtf8(text, c.code);
    return text;
}

TEST(RichTextMarkup, TagsAreTakenOutOfTheText) {
    struct Case {
        const char* markup;
        const char* shown;
    };
    // A colour needs # and six or eight hex digits, with or without quotes, and a size must be a
    // number above zero. A refused tag stays in the text as written. In "<<b>x" the first bracket
    // is plain text, yet the tag right after it still works.
    const Case cases[] = {
        {"<b>bold</b> plain", "bold plain"},
        {"<color=#FF0000>red</color>", "red"},
        {"<color=#FF000080>faint</color>", "faint"},
        {"<color=\"#FF0000\">quoted</color>", "quoted"},
        {"<size=40>big</size>", "big"},
        {"<color=#FFFF00>速度</color> × 2", "速度 × 2"},
        {"<b>never closed", "never closed"},
        // Left as text: unknown tags, bad values, closings with nothing open, stray brackets.
        {"<i>x</i>", "<i>x</i>"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
        {"<color=red>x", "<color=red>x"},
        {"<color=#FFF>x", "<color=#FFF>x"},
        {"<size=abc>x", "<size=abc>x"},
        {"<size=0>x", "<size=0>x"},
        {"x</b>", "x</b>"},
        {"a < b > c", "a < b > c"},
        {"<<b>x", "<x"},
        {"1 < 2", "1 < 2"},
    };
    for (const Case& c : cases) EXPECT_EQ(Shown(Parse(c.markup)), c.shown) << c.markup;
}

TEST(RichTextMarkup, NestedTagsStackAndUnwind) {
    const auto chars = Parse("<color=#FF0000>r<size=40>R<color=#00FF0080><b>g</b></color>R</size>r</color>n");
    // Stops the test if the length is off, since the loop below uses the same index for expected,
    // which has six entries.
    ASSERT_EQ(Shown(chars), "rRgRrn");
    struct Expect {
        bool hasColor;
        Color color;
        int size;
        bool bold;
    };
    // The last two digits of #00FF0080 are the alpha: 0x80 is 128, out of 255.
    const Color red = Color::Hex(0xFF0000), green = Color::Hex(0x00FF00, 128 / 255.0f);
    const Expect expected[] = {{true, red, 0, false},  {true, red, 40, false}, {true, green, 40, true},
                               {true, red, 40, false}, {true, red, 0, false},  {false, Color::white(), 0, false}};
    for (size_t i = 0; i < chars.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chars[i].hasColor, expected[i].hasColor);
        if (expected[i].hasColor) {
            EXPECT_EQ(chars[i].color, expected[i].color);
        }
        // Size 0 means that no size tag is in force, as for the characters outside <size=40>.
        EXPECT_EQ(chars[i].size, expected[i].size);
        EXPECT_EQ(chars[i].bold, expected[i].bold);
    }
}

TEST(RichTextMarkup, PlainLabelsShowTheMarkup) {
    EXPECT_EQ(Shown(Parse("<b>x</b>", false)), "<b>x</b>");
    // Index 3 is the x, after the three characters of <b>, which count as text when rich is off.
    EXPECT_FALSE(Parse("<b>x</b>", false)[3].bold);
}

// The memory of what was reported outlasts a single parse, so #12345 should stay unique to this
// test; an earlier use in the same process could already have spent its one warning.
TEST(RichTextMarkup, BadColourIsReportedOnce) {
    LogBuffer::Clear();
    Parse("<color=#12345>a</color>");
    Parse("<color=#12345>b</color>");
    size_t warnings = 0;
    for (const LogLine& line : LogBuffer::Lines())
        if (line.level == LogLevel::warning && line.text.find("#12345") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1u);
}

}  // namespace
}  // namespace df
