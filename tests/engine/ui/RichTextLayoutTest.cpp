// Line breaking, measured with the fixed-metric font of headless runs.
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/ui/RichTextLayout.h"

namespace df {
namespace {

// Takes text the whole way from markup to wrapped lines. Installing a null provider selects the
// fixed-metric font, so the break positions don't depend on fonts installed on the machine. At the
// default size, five Chinese characters fit a width of 100 and a sixth does not.
std::vector<std::string> Lines(std::string_view text, float wrapWidth, int fontSize = 20) {
    FontProvider::Install(nullptr);
    std::vector<RichChar> chars;
    ParseRichText(text, true, chars);
    RichTextSettings settings;
    settings.fontSize = fontSize;
    settings.wrapWidth = wrapWidth;
    RichTextLayout layout;
    LayoutRichText(chars, settings, FontProvider::current(), layout);
    std::vector<std::string> lines;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // The text of a line can still hold the spaces that hang past its end, so they are trimmed
        // before comparing.
        std::string line = layout.LineText(i);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

using L = std::vector<std::string>;

TEST(RichTextLayout, LatinWrapsBetweenWords) {
    EXPECT_EQ(Lines("the quick brown fox", 100), (L{"the quick", "brown fox"}));
    EXPECT_EQ(Lines("the quick brown fox", 0), (L{"the quick brown fox"}));  // no wrapping
    EXPECT_EQ(Lines("the   quick", 60), (L{"the", "quick"}));               // spaces hang at the break
}

TEST(RichTextLayout, AWordLongerThanTheLineIsCut) {
    const L lines = Lines("abcdefghijklmnopqrstuvwxyz", 100);
    // With at least three lines the first two are both full, so they can be compared for length;
    // the last may be shorter.
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (const auto& line : lines) joined += line;
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(lines[0].size(), lines[1].size());
}

// Wrapping is off here, so only newlines break. There is one line more than there are newlines,
// and empty text still has one line.
TEST(RichTextLayout, NewlinesAlwaysBreak) {
    EXPECT_EQ(Lines("a\nb", 0), (L{"a", "b"}));
    EXPECT_EQ(Lines("a\n\nb", 0), (L{"a", "", "b"}));
    EXPECT_EQ(Lines("a\n", 0), (L{"a", ""}));  // a caret after it sits on the new line
    EXPECT_EQ(Lines("", 0), (L{""}));
}

TEST(RichTextLayout, ChineseBreaksBetweenAnyCharacters) {
    EXPECT_EQ(Lines("一二三四五六七", 100), (L{"一二三四五", "六七"}));
    EXPECT_EQ(Lines("速度升级 speed up", 100), (L{"速度升级", "speed up"}));
    EXPECT_EQ(Lines("升级gun damage", 100), (L{"升级gun", "damage"}));
}

TEST(RichTextLayout, NoLineStartsWithClosingPunctuation) {
    for (std::string_view mark : {"，", "。", "！", "？", "、", "：", "；", "」", "』", "）"}) {
        const std::string text = "一二三四五" + std::string(mark) + "六";
        // The mark would be the sixth character and does not fit. Moving it down alone would start
        // a line with it, so 五 goes along and the first line keeps four.
        EXPECT_EQ(Lines(text, 100), (L{"一二三四", "五" + std::string(mark) + "六"})) << mark;
    }
    // Two marks together move down with the character before them.
    EXPECT_EQ(Lines("一二三四五。」六", 100), (L{"一二三四", "五。」六"}));
    // A line can end short of its width rather than with an opening mark.
    EXPECT_EQ(Lines("一二三四「五」", 100), (L{"一二三四", "「五」"}));
}

// ParseRichText removes the tags before the layout measures anything, so five characters still
// fit.
TEST(RichTextLayout, MarkupTakesNoRoom) {
    EXPECT_EQ(Lines("<color=#FFFF00>一二三四五</color>六", 100), (L{"一二三四五", "六"}));
}

TEST(RichTextLayout, BiggerCharactersMakeTheLineTaller) {
    FontProvider::Install(nullptr);
    std::vector<RichChar> small, mixed;
    ParseRichText("ab", true, small);
    ParseRichText("a<size=40>b</size>", true, mixed);
    RichTextLayout a, b;
    LayoutRichText(small, {}, FontProvider::current(), a);
    LayoutRichText(mixed, {}, FontProvider::current(), b);
    EXPECT_GT(b.lines[0].height, a.lines[0].height);
    EXPECT_GT(b.lines[0].width, a.lines[0].width);
    RichTextSettings spaced;
    spaced.lineSpacing = 2;
    // b is laid out again with other settings, so the call must replace the old result and not add
    // to it. There is only one line, so the spacing scales the line itself and not just the gap
    // between lines.
    LayoutRichText(small, spaced, FontProvider::current(), b);
    EXPECT_FLOAT_EQ(b.height, a.height * 2);
}

}  // namespace
}  // namespace df
