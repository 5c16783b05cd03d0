/*
 * Checks the vertices, indices and batches that BuildUIDrawList makes from a canvas: plain, sliced
 * and filled images, hidden elements, canvas order, mask clipping and the text caret. Tests set up
 * objects under the shared canvas, call Draw to run a frame and collect a fresh list, and compare
 * positions after turning y up. The expectations index straight into the vertex list, so they
 * depend on the order in which each kind of image writes its corners.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDraw.h"
#include "tests/engine/ui/UITestSupport.h"

namespace df::test {
namespace {

class UIDrawTest : public UITest {
protected:
    // The frame runs before the list is built, so a test can change an image and call this again
    // to see the change. Each call moves the scene on by one frame.
    DrawList Draw() {
        Frame();
        DrawList list;
        BuildUIDrawList(*scene, list);
        return list;
    }
    // A vertex's place on the screen with y up, so it reads like the canvas.
    static Vec2 Up(const DrawVertex& v) { return {v.x, 1080 - v.y}; }
};

TEST_F(UIDrawTest, ImageIsAQuadInItsRectangleTintedByItsGroup) {
    // The offset moves the centre to 1060, 540, so the panel covers x 960 to 1160 and y 490 to
    // 590.
    GameObject* panel = Box("panel", {100, 0}, {200, 100});
    panel->GetComponent<Image>()->color = Color(1, 0, 0, 1);
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const DrawList list = Draw();
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_EQ(Up(list.vertices[0]), (Vec2{960, 590}));   // top-left
    EXPECT_EQ(Up(list.vertices[2]), (Vec2{1160, 490}));  // bottom-right
    // The group's alpha multiplies the image's own: 1 x 0.5.
    EXPECT_EQ(list.vertices[0].color, Color(1, 0, 0, 0.5f).ToRGBA8());
    // The image has no sprite, and its batch carries texture 0.
    EXPECT_EQ(list.batches[0].texture, 0u);
}

TEST_F(UIDrawTest, HiddenElementsDrawNothing) {
    GameObject* scaled = Box("scaled", {0, 0}, {100, 100});
    Box("child", {0, 0}, {50, 50}, scaled);
    // The child keeps its own scale of 1 and must vanish through its parent's zero.
    scaled->transform().SetLocalScale(0);
    Box("inactive", {0, 0}, {100, 100})->SetActive(false);
    Box("faded", {0, 0}, {100, 100})->AddComponent<CanvasGroup>()->alpha = 0;
    EXPECT_TRUE(Draw().vertices.empty());
}

TEST_F(UIDrawTest, CanvasesDrawInSortingOrder) {
    GameObject* front = Box("front", {0, 0}, {10, 10});
    front->GetComponent<Image>()->color = Color::red();
    GameObject* otherCanvas = scene->CreateGameObject("Back");
    // This canvas is created second, so drawing in creation order would put red first and fail the
    // test.
    otherCanvas->AddComponent<Canvas>()->sortingOrder = -5;
    CreateUIObject("back", &otherCanvas->transform())->AddComponent<Image>()->color = Color::blue();
    const DrawList list = Draw();
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[0].color, Color::blue().ToRGBA8());
    EXPECT_EQ(list.vertices[4].color, Color::red().ToRGBA8());
}

TEST_F(UIDrawTest, MaskClipsItsChildrenOnly) {
    GameObject* viewport = Box("viewport", {0, 0}, {200, 100});
    viewport->AddComponent<RectMask2D>();
    // Larger than the viewport on all sides, so the clip rectangle has to come from the mask and
    // not from the content.
    Box("content", {0, 0}, {600, 600}, viewport);
    const DrawList list = Draw();
    // A change of clipping starts a new batch: the viewport's own image comes first, unclipped,
    // then its child.
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_FALSE(list.batches[0].clipped);
    ASSERT_TRUE(list.batches[1].clipped);
    // The mask is centred on the screen, so its top edge measured downwards, 1080 - 590 = 490,
    // equals its bottom edge measured upwards.
    EXPECT_EQ(list.batches[1].clip, (RectF{860, 490, 200, 100}));  // top-left origin
}

class SlicedImageTest : public UIDrawTest {
protected:
    void SetUp() override {
        UIDrawTest::SetUp();
        // The four borders all differ, so a swapped side shows up in the checks. On a 100 x 100
        // sprite each border is also its percentage of the texture.
        sprite.width = 100;
        sprite.height = 100;
        sprite.borderLeft = 10;
        sprite.borderBottom = 20;
        sprite.borderRight = 30;
        sprite.borderTop = 40;
        panel = Box("panel", {0, 0}, {300, 200});
        Image* image = panel->GetComponent<Image>();
        image->sprite = &sprite;
        image->type = ImageType::sliced;
    }
    Sprite sprite;
    GameObject* panel = nullptr;
};

TEST_F(SlicedImageTest, CornersKeepTheirSizeWhateverTheRectangle) {
    for (Vec2 size : {Vec2{300, 200}, Vec2{900, 500}}) {
        SCOPED_TRACE(size.x);
        RectTransform::Of(*panel).SetSizeDelta(size);
        const DrawList list = Draw();
        // A grid of 4 x 4 vertices makes nine cells, each with two triangles: 9 x 6 = 54 indices.
        ASSERT_EQ(list.vertices.size(), 16u);
        EXPECT_EQ(list.indices.size(), 54u);
        // The grid runs from the lower left, row by row, at index row * 4 + column. Vertex 0 is
        // the lower-left corner and 15 the upper-right.
        const Vec2 low = Up(list.vertices[0]), high = Up(list.vertices[15]);
        EXPECT_EQ(high - low, size);
        // Vertices 5 and 10 are the inner ends of the lower-left and upper-right corner cells, so
        // their distance from the outer corners is the drawn border size.
        const Vec2 innerLow = Up(list.vertices[5]), innerHigh = Up(list.vertices[10]);
        EXPECT_EQ(innerLow - low, (Vec2{10, 20}));
        EXPECT_EQ(high - innerHigh, (Vec2{30, 40}));
        // The corners show the sprite's borders, not a stretched part of it.
        EXPECT_FLOAT_EQ(list.vertices[5].u, 0.1f);
        // v runs down from the top of the texture: the bottom border of 20 ends at 1 - 0.2 = 0.8,
        // and the top border of 40 at 0.4. On the right, u is 1 - 0.3 = 0.7.
        EXPECT_FLOAT_EQ(list.vertices[5].v, 0.8f);
        EXPECT_FLOAT_EQ(list.vertices[10].u, 0.7f);
        EXPECT_FLOAT_EQ(list.vertices[10].v, 0.4f);
    }
}

TEST_F(SlicedImageTest, BordersWiderThanTheRectangleShrinkToMeet) {
    RectTransform::Of(*panel).SetSizeDelta({20, 200});
    const DrawList list = Draw();
    ASSERT_EQ(list.vertices.size(), 16u);
    // The side borders want 10 + 30 = 40 units but have 20, so both are halved, to 5 and 15. The
    // middle column gets no width, yet its vertices are still written.
    EXPECT_FLOAT_EQ(Up(list.vertices[1]).x - Up(list.vertices[0]).x, 5);
    EXPECT_FLOAT_EQ(Up(list.vertices[2]).x, Up(list.vertices[1]).x);  // left and right borders meet
}

class FilledImageTest : public UIDrawTest {
protected:
    void SetUp() override {
        UIDrawTest::SetUp();
        image = Box("ring", {0, 0}, {100, 100})->GetComponent<Image>();
        image->type = ImageType::filled;
    }
    // Points are relative to the image's centre, in the order drawn, so the edges of the 100 x 100
    // image lie at -50 and 50.
    std::vector<Vec2> Fan() {
        std::vector<Vec2> points;
        for (const DrawVertex& v : Draw().vertices) points.push_back(Up(v) - kCentre);
        return points;
    }
    Image* image = nullptr;
};

TEST_F(FilledImageTest, RadialQuarterFromTheTopSweepsClockwiseToTheRight) {
    image->fillMethod = FillMethod::radial360;
    image->fillOrigin = FillOrigin::top;
    image->fillAmount = 0.25f;
    const auto points = Fan();
    ASSERT_EQ(points.size(), 4u);  // centre, top middle, top-right corner, right middle
    EXPECT_EQ(points[0], (Vec2{0, 0}));
    EXPECT_NEAR(points[1].x, 0, 1e-3f);
    EXPECT_NEAR(points[1].y, 50, 1e-3f);
    EXPECT_NEAR(points[2].x, 50, 1e-3f);
    EXPECT_NEAR(points[2].y, 50, 1e-3f);
    EXPECT_NEAR(points[3].x, 50, 1e-3f);
    EXPECT_NEAR(points[3].y, 0, 1e-3f);

    // Anticlockwise from the same origin, the sweep passes the top-left corner and ends at the
    // left middle.
    image->fillClockwise = false;
    const auto mirrored = Fan();
    ASSERT_EQ(mirrored.size(), 4u);
    EXPECT_NEAR(mirrored[2].x, -50, 1e-3f);
    EXPECT_NEAR(mirrored[3].x, -50, 1e-3f);
}

TEST_F(FilledImageTest, RadialAmountsCoverTheirShare) {
    // Origin and direction stay at their defaults, which the half-fill check below relies on.
    image->fillMethod = FillMethod::radial360;
    struct Case {
        float amount;
        size_t vertices;
    };
    // A fan has its centre, a start and an end point, plus one point for each corner passed. A
    // tenth is 36 degrees and reaches no corner, so 3; a half passes two, so 5; a full turn passes
    // four, so 7. An amount of 0 draws nothing, and 1.5 counts as 1.
    for (auto [amount, vertices] : {Case{0, 0}, {0.1f, 3}, {0.5f, 5}, {1, 7}, {1.5f, 7}}) {
        SCOPED_TRACE(amount);
        image->fillAmount = amount;
        const auto points = Fan();
        EXPECT_EQ(points.size(), vertices);
        if (amount == 0.5f) {  // from the bottom clockwise: the left half
            for (Vec2 p : points) EXPECT_LE(p.x, 1e-3f);
        }
    }
}

TEST_F(FilledImageTest, HorizontalFillCutsTheImageAndItsTexture) {
    image->fillMethod = FillMethod::horizontal;
    image->fillAmount = 0.3f;
    auto points = Fan();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[0].x, -50, 1e-3f);
    // 0.3 of 100 units from the left edge: -50 + 30 = -20.
    EXPECT_NEAR(points[1].x, -20, 1e-3f);
    // The texture is cut at the same share, so the visible part isn't squeezed.
    EXPECT_NEAR(Draw().vertices[1].u, 0.3f, 1e-5f);
    image->fillOrigin = FillOrigin::right;
    points = Fan();
    // Filling from the right keeps the last 30 units, from 20 to 50. Vertex 0 is still the left
    // side of the quad.
    EXPECT_NEAR(points[0].x, 20, 1e-3f);
    EXPECT_NEAR(points[1].x, 50, 1e-3f);
}

TEST_F(UIDrawTest, FocusedFieldDrawsACaretAfterItsText) {
    GameObject* object = Box("field", {0, 0}, {300, 50});
    InputField* field = object->AddComponent<InputField>();
    GameObject* labelObject = CreateUIObject("label", &object->transform());
    RectTransform::Of(*labelObject).FillParent();
    field->textComponent = labelObject->AddComponent<Text>();
    field->SetText("ab");
    // Counts everything the field draws without focus, so whatever comes after this index in the
    // next list belongs to the caret.
    const size_t unfocused = Draw().vertices.size();
    field->ActivateInputField();
    const DrawList list = Draw();
    ASSERT_EQ(list.vertices.size(), unfocused + 4);
    const Vec2 caret = Up(list.vertices[unfocused]);
    // The last glyph's quad starts at unfocused - 4, and its second vertex is the top-right one.
    const Vec2 lastGlyph = Up(list.vertices[unfocused - 3]);  // top-right of "b"
    EXPECT_GE(caret.x, lastGlyph.x);
    EXPECT_LT(caret.x, lastGlyph.x + 5);
}

}  // namespace
}  // namespace df::test
