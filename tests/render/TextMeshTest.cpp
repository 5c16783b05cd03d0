// World text: UTF-8 decoding, line layout and alignment, and where the anchor puts the block.
#include "engine/render/TextMesh.h"
#include "engine/render/Utf8.h"
#include "tests/render/RenderFixture.h"

namespace df::test {
namespace {

TEST(Utf8Test, DecodesEveryLengthAndReplacesBrokenBytes) {
    struct Case {
        std::string_view text;
        std::u32string expected;
    };
    const Case cases[] = {
        {"A", U"A"},
        {"\xC3\x97", U"\u00D7"},                  // ×
        {"\xE9\x80\x9F\xE2\x86\x92", U"\u901F\u2192"},  // 速→
        {"\xF0\x9F\x9A\x80", U"\U0001F680"},
        {"\xE9\x80", U"\uFFFD"},                  // cut short
        {"\x80" "A", U"\uFFFDA"},                 // a stray continuation byte
        {"\xC3" "A", U"\uFFFDA"},                 // a lead byte without its continuation
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        for (size_t i = 0; i < c.text.size();) decoded.push_back(NextCodepoint(c.text, i));
        EXPECT_EQ(decoded, c.expected);
    }
}

struct TextMeshTest : RenderTest {
    TextMesh* AddText(std::string text) {
        auto* mesh = scene->CreateGameObject("text")->AddComponent<TextMesh>();
        mesh->text = std::move(text);
        mesh->fontSize = 20;
        mesh->characterSize = 0.5f;  // 20 font pixels are 1 unit: 100 screen pixels
        return mesh;
    }
    RectF Bounds() {
        Build();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const DrawVertex& v : list.vertices) x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

TEST_F(TextMeshTest, LayoutBreaksLinesAndAlignsThem) {
    TextLayout layout;
    LayoutText("AAAA\nAA", 20, false, TextAlignment::Right, 1, layout);
    ASSERT_EQ(layout.glyphs.size(), 6u);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_GT(layout.glyphs[4].y, layout.glyphs[0].y);                    // the second line is lower
    EXPECT_FLOAT_EQ(layout.glyphs[5].x - layout.glyphs[4].x, layout.glyphs[3].x - layout.glyphs[2].x);
    EXPECT_FLOAT_EQ(layout.glyphs[5].x, layout.glyphs[3].x);              // right edges line up
    LayoutText("AAAA\nAA", 20, false, TextAlignment::Center, 1, layout);
    EXPECT_FLOAT_EQ(layout.glyphs[4].x - layout.glyphs[0].x, layout.glyphs[3].x - layout.glyphs[5].x);
}

TEST_F(TextMeshTest, TheAnchorPlacesTheBlockAroundTheObject) {
    TextMesh* text = AddText("Speed \xC3\x97 2");
    const float eps = 0.01f;
    text->anchor = TextAnchor::UpperLeft;  // hangs right of and below the object's point
    RectF b = Bounds();
    EXPECT_GE(b.x, kCentreX - eps);
    EXPECT_GE(b.y, kCentreY - eps);
    text->anchor = TextAnchor::LowerRight;  // stands left of and above it
    b = Bounds();
    EXPECT_LE(b.x + b.width, kCentreX + eps);
    EXPECT_LE(b.y + b.height, kCentreY + eps);
    text->anchor = TextAnchor::MiddleCenter;  // around it
    b = Bounds();
    EXPECT_NEAR(b.x + b.width * 0.5f, kCentreX, 0.05f * b.width);
    EXPECT_LT(b.y, kCentreY);
    EXPECT_GT(b.y + b.height, kCentreY);
}

TEST_F(TextMeshTest, CharacterSizeAndScaleGrowTheTextInTheWorld) {
    TextMesh* text = AddText("Wave 12");
    const float width = Bounds().width;
    text->characterSize = 1;
    EXPECT_NEAR(Bounds().width, width * 2, width * 0.05f);
    text->transform().SetLocalScale(0.5f);
    EXPECT_NEAR(Bounds().width, width, width * 0.05f);
}

// A block larger than its box is drawn smaller, in proportion, down to the floor; a smaller one
// keeps its size.
TEST_F(TextMeshTest, TextLargerThanItsBoxShrinksToFitDownToTheFloor) {
    TextMesh* text = AddText("Speed 12");
    const Vec2 natural = text->ShownSize();
    const float drawn = Bounds().width;
    ASSERT_GT(natural.x, 0);
    struct Case {
        Vec2 box;
        float floor, share;  // of the natural width
    };
    const Case cases[] = {{natural * 2, 0.5f, 1},                        // room to spare
                          {{natural.x * 0.8f, natural.y * 2}, 0.5f, 0.8f},  // too wide
                          {{natural.x * 2, natural.y * 0.7f}, 0.5f, 0.7f},  // too tall
                          {natural * 0.3f, 0.5f, 0.5f}};                    // past the floor
    for (const Case& c : cases) {
        text->fitBox = c.box;
        text->minFitScale = c.floor;
        const Vec2 shown = text->ShownSize();
        EXPECT_NEAR(shown.x, natural.x * c.share, natural.x * 0.03f) << c.box.x << " x " << c.box.y;
        EXPECT_NEAR(Bounds().width, drawn * c.share, drawn * 0.05f) << "drawn as measured";
        if (c.share > c.floor) {
            EXPECT_LE(shown.x, c.box.x + 0.01f);
            EXPECT_LE(shown.y, c.box.y + 0.01f);
        }
    }
}

TEST_F(TextMeshTest, EmptyOrInvisibleTextDrawsNothing) {
    AddText("");
    AddText("hidden")->color.a = 0;
    AddText("tiny")->characterSize = 0.0001f;
    EXPECT_TRUE(Build().vertices.empty());
}

}  // namespace
}  // namespace df::test
