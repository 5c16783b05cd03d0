/*
 * Checks which component hears a press or a click when the pointer goes down and up over box
 * colliders seen through an orthographic camera. The fixture builds the camera, Area places a
 * clickable box, and PressAt feeds pointer and button events and runs the frames that deliver
 * them. The tests then read the counters raised by the mouse hooks.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/input/ClickArea.h"
#include "engine/input/ScreenPoint.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace df::test {
namespace {

struct Clickable : Component {
    int downs = 0, clicks = 0;
    void OnMouseDown() override { ++downs; }
    void OnMouseUpAsButton() override { ++clicks; }
};

struct ClickAreas : EngineTest {
    ClickAreas() {
        Screen::width = 1920;
        Screen::height = 1080;
        GameObject* cam = scene->CreateGameObject("camera");
        cam->transform().SetPosition({0, 0, -10});
        // Half the view height is 5 units, so 1080 pixels cover 10 units and the world origin
        // falls on pixel (960, 540).
        cam->AddComponent<Camera>()->orthographicSize = 5;
    }
    Clickable* Area(const char* name, Vec3 position, float size) {
        GameObject* object = scene->CreateGameObject(name);
        object->transform().SetPosition(position);
        object->AddComponent<BoxCollider2D>()->size = {size, size};
        return object->AddComponent<Clickable>();
    }
    void PressAt(Vec2 down, Vec2 up) {
        // Down and up get a frame each, and the pointer moves before the release so that the
        // button goes up at the new place.
        Input::FeedPointer(down);
        Input::FeedMouseButton(0, true);
        Frames(1);
        Input::FeedPointer(up);
        Input::FeedMouseButton(0, false);
        Frames(1);
    }
};

const Vec2 kCentre{960, 540};

TEST_F(ClickAreas, PressAndReleaseOverTheAreaIsAClick) {
    Clickable* box = Area("box", {0, 0, 0}, 1);
    PressAt(kCentre, kCentre);
    EXPECT_EQ(box->downs, 1);
    EXPECT_EQ(box->clicks, 1);
}

TEST_F(ClickAreas, ReleasingElsewhereIsNoClick) {
    Clickable* box = Area("box", {0, 0, 0}, 1);
    PressAt(kCentre, {100, 100});
    EXPECT_EQ(box->downs, 1);
    EXPECT_EQ(box->clicks, 0);
}

TEST_F(ClickAreas, NearestAreaTakesTheClickAndDisabledAreasNone) {
    // Both boxes cover the centre pixel; seen from z -10, the one at z 0 is hit before the one at
    // z 5.
    Clickable* far = Area("far", {0, 0, 5}, 2);
    Clickable* near = Area("near", {0, 0, 0}, 2);
    PressAt(kCentre, kCentre);
    EXPECT_EQ(near->clicks, 1);
    EXPECT_EQ(far->clicks, 0);
    near->GetComponent<BoxCollider2D>()->SetEnabled(false);
    PressAt(kCentre, kCentre);
    EXPECT_EQ(far->clicks, 1);
}

TEST_F(ClickAreas, AnAreaShrunkToNothingTakesNoClicks) {
    Clickable* box = Area("box", {0, 0, 0}, 1);
    box->transform().SetLocalScale(0.0f);
    // The press lands exactly on the position of the box, the one point a zero-sized area could
    // still seem to cover.
    PressAt(kCentre, kCentre);
    EXPECT_EQ(box->downs, 0);
}

TEST_F(ClickAreas, ScaledAndMovedAreasHitWhereTheyAre) {
    Clickable* box = Area("box", {2, 0, 0}, 1);
    box->transform().SetLocalScale({2, 2, 1});
    const auto centre = ScreenPoint::Of(box->gameObject());
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, 960 + 2 * 108, 0.5f);  // 1080 px over 10 units
    PressAt(*centre + Vec2{100, 0}, *centre + Vec2{100, 0});  // inside the scaled box (1 unit = 108 px)
    EXPECT_EQ(box->clicks, 1);
    // The scaled box ends 108 pixels from its centre, so 120 misses and the count stays at 1.
    PressAt(*centre + Vec2{120, 0}, *centre + Vec2{120, 0});
    EXPECT_EQ(box->clicks, 1);
}

}  // namespace
}  // namespace df::test
