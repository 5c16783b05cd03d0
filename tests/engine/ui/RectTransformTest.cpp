/*
 * Checks how anchors, pivot, size, scale and rotation become a rectangle on the screen, and how
 * moves made through the plain transform come back as anchored positions. Tests create elements on
 * the fixture's canvas, set their values, lay them out with Frame() and compare the outcome with
 * numbers worked out by hand. Unless a test sets another size, those numbers assume a 1920 x 1080
 * screen with its origin at the lower left and its centre at (960, 540), where one canvas unit is
 * one pixel.
 */
#include "engine/render/Sprite.h"
#include "tests/engine/ui/UITestSupport.h"

namespace df::test {
namespace {

// Allows a thousandth per field, since scales such as 2/3 have no exact floating-point value.
void ExpectRect(const RectF& actual, const RectF& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The element's rectangle on the screen, as a box.
RectF ScreenBox(const RectTransform& rect) {
    Vec2 c[4];
    rect.GetScreenCorners(c);
    // Corners 0 and 2 are the lower left and the upper right, which describe a box only while the
    // element is not turned. After a quarter turn the width would come out negative, so the
    // rotation test reads the corners itself.
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

using RectTransformTest = UITest;

TEST_F(RectTransformTest, AnchorsPivotsAndStretchPlaceTheRectangle) {
    // A 400 x 200 parent whose lower-left corner is at screen (760, 440).
    GameObject* parent = Box("parent", {0, 0}, {400, 200});
    // sizeDelta is added to the span between the anchors. It is the whole size when they coincide,
    // and the difference from the span when they stretch: -40 on a span of 400 leaves 360.
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        RectF screen;
    };
    // In the first row the anchor is the parent's centre, (960, 540). Adding (10, 20) puts the
    // pivot at (970, 560), and taking off half of 100 x 50 gives the corner (920, 535). In the
    // third the parent's upper-right corner (1160, 640) moves in by 5 to (1155, 635), and the full
    // size comes off.
    const Case cases[] = {
        {"centre anchors and pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
         {920, 535, 100, 50}},
        {"lower-left anchor, lower-left pivot", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}, {765, 445, 100, 50}},
        {"upper-right anchor, upper-right pivot", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50}, {1055, 585, 100, 50}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {760, 440, 400, 200}},
        {"stretched with a 20 inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {780, 460, 360, 160}},
        {"stretched across the top half", {0, 0.5f}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}, {760, 540, 400, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* child = CreateUIObject("child", &parent->transform());
        RectTransform& rect = RectTransform::Of(*child);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        Frame();
        ExpectRect(ScreenBox(rect), c.screen);
        Destroy(child);
        Frame();
    }
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsResize) {
    GameObject* parent = Box("parent", {0, 0}, {400, 200});
    GameObject* child = CreateUIObject("child", &parent->transform());
    RectTransform& rect = RectTransform::Of(*child);
    rect.FillParent();
    RectTransform::Of(*parent).SetSizeDelta({600, 300});
    Frame();
    // rect() is measured from the element's own pivot, here its centre, so a 600 x 300 rectangle
    // starts at (-300, -150).
    ExpectRect(rect.rect(), {-300, -150, 600, 300});
}

TEST_F(RectTransformTest, OffsetsSetTheEdgesInsideTheAnchors) {
    GameObject* parent = Box("parent", {0, 0}, {400, 200});
    RectTransform& rect = RectTransform::Of(*CreateUIObject("child", &parent->transform()));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    Frame();
    // The lower-left corner is (760 + 10, 440 + 20) and the upper-right one (1160 - 30, 640 - 40),
    // which leaves 360 x 140.
    ExpectRect(ScreenBox(rect), {770, 460, 360, 140});
}

// A height of 720 against 1080 gives a scale of 2/3. The 300 x 150 corner box therefore shows as
// 200 x 100 pixels and, held by its lower-right corner, starts at x = 1280 - 200 = 1080.
TEST_F(RectTransformTest, CanvasScalesUniformlyWithTheScreenHeight) {
    Screen::width = 1280;
    Screen::height = 720;
    GameObject* box = Box("box", {0, 0}, {0, 0});
    RectTransform& rect = RectTransform::Of(*box);
    rect.FillParent();
    GameObject* corner = Box("corner", {0, 0}, {300, 150});
    RectTransform::Of(*corner).SetAnchors({1, 0}, {1, 0});
    RectTransform::Of(*corner).SetPivot({1, 0});
    Frame();
    ExpectRect(rect.rect(), {-960, -540, 1920, 1080});  // the screen in canvas units
    ExpectRect(ScreenBox(rect), {0, 0, 1280, 720});
    ExpectRect(ScreenBox(RectTransform::Of(*corner)), {1080, 0, 200, 100});
}

TEST_F(RectTransformTest, ScaleAndRotationTurnTheRectangleAboutThePivot) {
    GameObject* panel = Box("panel", {0, 0}, {200, 100});
    RectTransform& rect = RectTransform::Of(*panel);
    rect.SetPivot({0, 0});  // lower-left corner at the anchor, the screen's centre
    Frame();
    ExpectRect(ScreenBox(rect), {960, 540, 200, 100});

    panel->transform().SetLocalScale(0.5f);
    Frame();
    ExpectRect(ScreenBox(rect), {960, 540, 100, 50});  // the pivot stays put

    panel->transform().SetLocalScale(1);
    panel->transform().SetLocalEulerAngles({0, 0, 90});
    Frame();
    Vec2 c[4];
    rect.GetScreenCorners(c);
    EXPECT_NEAR(c[0].x, 960, 1e-3f);  // lower-left, the pivot
    EXPECT_NEAR(c[0].y, 540, 1e-3f);
    EXPECT_NEAR(c[3].x, 960, 1e-3f);  // lower-right now points up
    EXPECT_NEAR(c[3].y, 740, 1e-3f);
}

TEST_F(RectTransformTest, ChildrenScaleWithAParentShownByScale) {
    GameObject* panel = Box("panel", {0, 0}, {400, 400});
    GameObject* button = Box("button", {100, 100}, {50, 50}, panel);
    panel->transform().SetLocalScale(0.5f);
    Frame();
    // The panel's scale halves both the button's offset and its size: the centre is at (960 + 50,
    // 540 + 50) and the box is 25 wide, so it starts 12.5 before that.
    ExpectRect(ScreenBox(RectTransform::Of(*button)), {1010 - 12.5f, 590 - 12.5f, 25, 25});
}

TEST_F(RectTransformTest, TransformPositionIsThePivotInScreenPixels) {
    GameObject* panel = Box("panel", {100, -40}, {200, 100});
    GameObject* child = Box("child", {10, 10}, {20, 20}, panel);
    Frame();
    EXPECT_EQ(panel->transform().position(), (Vec3{1060, 500, 0}));
    EXPECT_EQ(child->transform().position(), (Vec3{1070, 510, 0}));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    GameObject* panel = Box("panel", {0, 0}, {200, 100});
    RectTransform& rect = RectTransform::Of(*panel);
    rect.SetAnchors({0, 0}, {0, 0});  // anchored at the screen's lower-left corner
    rect.SetAnchoredPosition({300, 200});
    Frame();
    panel->transform().SetPosition({500, 250, 0});  // as a tween moving the panel would
    // With the anchor at the screen's origin and a scale of 1, position and anchored position are
    // the same numbers. This is read before any layout has run; the check after the next frame
    // shows that the layout does not put the old place back.
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{500, 250}));
    Frame();
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{500, 250}));
    EXPECT_EQ(ScreenBox(rect).x, 400);
    // The layout keeps the move when the parent changes size.
    Screen::width = 2160;
    Frame();
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{500, 250}));
}

TEST_F(RectTransformTest, AnObjectPlacedBeforeItGotARectangleKeepsItsPlace) {
    GameObject* plain = scene->CreateGameObject("plain", &canvasObject->transform());
    plain->transform().SetLocalPosition({-250, 125, 0});
    plain->AddComponent<Image>();  // gives it a rectangle
    Frame();
    // The local position counts from the canvas centre: 960 - 250 = 710 and 540 + 125 = 665.
    EXPECT_EQ(RectTransform::Of(*plain).screenCenter(), (Vec2{710, 665}));
}

TEST_F(RectTransformTest, NativeSizeIsTheSpritesPixelSize) {
    Sprite sprite;
    sprite.width = 64;
    sprite.height = 32;
    GameObject* icon = Box("icon", {0, 0}, {10, 10});
    Image* image = icon->GetComponent<Image>();
    image->sprite = &sprite;
    image->SetNativeSize();
    // Read without a frame in between, so SetNativeSize has to take effect at once.
    EXPECT_EQ(RectTransform::Of(*icon).size(), (Vec2{64, 32}));
}

}  // namespace
}  // namespace df::test
