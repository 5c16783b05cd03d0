/*
 * Checks how a text label is laid out and drawn: alignment, preferred size, wrapping, truncation,
 * best fit, tag colours and spaces. The fixture puts one 200 x 100 label with font size 20 on the
 * shared canvas, and each test changes that label and reads the result. Layout tests ask the label
 * directly and need no frame. Drawing tests run a frame first and then read the vertices that
 * BuildUIDrawList collects from the scene.
 */
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDraw.h"
#include "tests/engine/ui/UITestSupport.h"

namespace df::test {
namespace {

class TextTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Replaces any provider installed earlier, so the measurements don't depend on which test
        // ran before.
        FontProvider::Install(nullptr);
        GameObject* object = CreateUIObject("label", &canvasObject->transform());
        label = object->AddComponent<Text>();
        label->fontSize = 20;
        RectTransform::Of(*object).SetSizeDelta({200, 100});
    }
    // The box around every glyph drawn, in screen pixels with y up.
    RectF GlyphBox() {
        Frame();
        DrawList list;
        BuildUIDrawList(*scene, list);
        EXPECT_FALSE(list.vertices.empty());
        // The bounds start inverted, so the first vertex replaces all four. Vertices have y down
        // from the top of the 1080 screen; 1080 - y turns that up, so the largest value is the top
        // edge.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const DrawVertex& v : list.vertices) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, 1080 - v.y), y1 = std::max(y1, 1080 - v.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    Text* label = nullptr;
};

TEST_F(TextTest, AlignmentPlacesTheLinesInTheRectangle) {
    label->text = "ab";
    // The label is centred on 960, 540, so 200 x 100 covers x 860 to 1060 and y 490 to 590.
    const RectF rect{860, 490, 200, 100};
    std::vector<RectF> boxes;
    // The nine anchors run row by row from upper to lower, and left to right in a row: index 5 is
    // row 1, column 2, the middle right.
    for (int a = 0; a < 9; ++a) {
        label->alignment = TextAnchor(a);
        boxes.push_back(GlyphBox());
        const RectF& box = boxes.back();
        SCOPED_TRACE(a);
        EXPECT_GE(box.x, rect.x);
        EXPECT_LE(box.x + box.width, rect.x + rect.width);
        EXPECT_GE(box.y, rect.y);
        EXPECT_LE(box.y + box.height, rect.y + rect.height);
    }
    const auto midX = [](const RectF& r) { return r.x + r.width / 2; };
    const auto midY = [](const RectF& r) { return r.y + r.height / 2; };
    for (int row = 0; row < 3; ++row) {
        EXPECT_FLOAT_EQ(boxes[row * 3].x, rect.x);  // left: from the left edge
        EXPECT_NEAR(midX(boxes[row * 3 + 1]), midX(rect), 1);
        EXPECT_NEAR(boxes[row * 3 + 2].x + boxes[row * 3 + 2].width, rect.x + rect.width, 2);
    }
    for (int column = 0; column < 3; ++column) {
        EXPECT_NEAR(boxes[column].y + boxes[column].height, rect.y + rect.height, 4);  // upper: at the top
        EXPECT_NEAR(midY(boxes[3 + column]), midY(rect), 4);
        // With y up, a middle line has the larger midpoint.
        EXPECT_GT(midY(boxes[3 + column]), midY(boxes[6 + column]));
        EXPECT_LT(boxes[6 + column].y, rect.y + 20);  // lower: near the bottom
    }
}

TEST_F(TextTest, PreferredSizeMeasuresTheText) {
    label->text = "the quick brown fox";
    const float oneLine = label->preferredHeight();
    const float width = label->preferredWidth();
    // Precondition for the check below: the text fits on one line at 200 units, so oneLine really
    // is the height of a single line.
    EXPECT_LT(width, 200.0f);
    RectTransform::Of(label->gameObject()).SetSizeDelta({100, 100});
    EXPECT_FLOAT_EQ(label->preferredWidth(), width);  // unwrapped, whatever the rectangle
    // The height does follow the rectangle: at 100 units wide the same text wraps to two lines.
    EXPECT_FLOAT_EQ(label->preferredHeight(), oneLine * 2);
}

TEST_F(TextTest, TruncateShowsOnlyLinesThatFit) {
    label->text = "one\ntwo\nthree\nfour\nfive";
    // Four lines take 96 units; a fifth would need 120.
    EXPECT_EQ(label->visibleLineCount(), 4u);  // 100 units hold four 24-unit lines
    label->verticalOverflow = VerticalWrapMode::overflow;
    EXPECT_EQ(label->visibleLineCount(), 5u);
}

TEST_F(TextTest, OverflowDoesNotWrap) {
    label->text = "the quick brown fox jumps over";
    EXPECT_GT(label->layout().lines.size(), 1u);
    label->horizontalOverflow = HorizontalWrapMode::overflow;
    EXPECT_EQ(label->layout().lines.size(), 1u);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 8;
    label->resizeTextMaxSize = 60;
    label->text = "ok";
    EXPECT_EQ(label->fontSizeUsed(), 60);
    label->text = "a much longer line of text that has to shrink to fit this small box";
    const int size = label->fontSizeUsed();
    EXPECT_GT(size, 8);
    EXPECT_LT(size, 60);
    EXPECT_LE(label->layout().height, 100.0f);
    // With best fit off the label uses fontSize itself, so this lays out the same text one size
    // larger.
    label->fontSize = size + 1;
    label->resizeTextForBestFit = false;
    EXPECT_GT(label->layout().height, 100.0f);  // one size up no longer fits
}

TEST_F(TextTest, TaggedColoursKeepTheLabelsFade) {
    label->text = "<color=#FF0000>a</color>b";
    label->color = Color(1, 1, 1, 0.5f);
    Frame();
    DrawList list;
    BuildUIDrawList(*scene, list);
    // Two glyphs of four vertices each; the tags themselves draw nothing. Vertex 4 is therefore
    // the first one of "b".
    ASSERT_EQ(list.vertices.size(), 8u);
    // Red comes from the tag and the alpha of 0.5 from the label, so a fading label takes its
    // tagged parts with it.
    EXPECT_EQ(list.vertices[0].color, Color(1, 0, 0, 0.5f).ToRGBA8());
    EXPECT_EQ(list.vertices[4].color, Color(1, 1, 1, 0.5f).ToRGBA8());
}

TEST_F(TextTest, SpacesDrawNothing) {
    label->text = "a b";
    Frame();
    DrawList list;
    BuildUIDrawList(*scene, list);
    // "a" and "b" give four vertices each; a quad for the space would make it 12.
    EXPECT_EQ(list.vertices.size(), 8u);
}

}  // namespace
}  // namespace df::test
