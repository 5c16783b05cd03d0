// The orthographic camera: projection both ways, framing by orthographicSize, rays, and which camera is main.
#include "tests/render/RenderFixture.h"

namespace df::test {
namespace {

using CameraTest = RenderTest;

// One camera placement for the round-trip test: size goes into orthographicSize, and name is
// printed on failure to tell which pose broke.
struct Pose {
    const char* name;
    Vec3 position;
    Vec3 euler;
    float size;
};
const Pose kPoses[] = {
    {"straight", {0, 0, -10}, {0, 0, 0}, 5.4f},
    {"battlefield", {0, 9.5f, -15.4f}, {30, 0, 0}, 4},
    {"tilted and turned", {3, -2, 7}, {-20, 135, 15}, 12},
};
// The last point lies behind the "tilted and turned" camera, so the round trip has to hold for
// negative depths too.
const Vec3 kPoints[] = {{0, 0, 0}, {1.5f, -2, 3}, {-6, 4, 0.25f}, {0, 0, 40}};

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreenForEveryPose) {
    for (const Pose& pose : kPoses) {
        camera->transform().SetPosition(pose.position);
        camera->transform().SetEulerAngles(pose.euler);
        camera->orthographicSize = pose.size;
        for (Vec3 p : kPoints) {
            // The z of the screen point carries the depth; without it the way back could find only
            // a line of candidates, not p itself.
            const Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-3f) << pose.name;
            EXPECT_NEAR(back.y, p.y, 1e-3f) << pose.name;
            EXPECT_NEAR(back.z, p.z, 1e-3f) << pose.name;
        }
    }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeightAndTheOriginIsBottomLeft) {
    camera->orthographicSize = 3;
    // Half the height times the aspect: 3 x 16 / 9 is about 5.33 units. At 540 / 3 = 180 pixels a
    // unit that is 960 pixels, from the centre to the right edge.
    const float halfWidth = 3 * 1920.0f / 1080.0f;
    struct Case {
        Vec3 world;
        Vec2 screen;
    };
    for (auto [world, screen] : {Case{{0, 0, 0}, {960, 540}}, Case{{0, 3, 0}, {960, 1080}}, Case{{0, -3, 5}, {960, 0}},
                                 Case{{-halfWidth, 0, 0}, {0, 540}}, Case{{halfWidth, 3, 0}, {1920, 1080}}}) {
        const Vec3 s = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(s.x, screen.x, 0.01f);
        EXPECT_NEAR(s.y, screen.y, 0.01f);
    }
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 5}).z, 15, 1e-4f);  // the distance in front of the camera
    const Vec3 viewport = camera->WorldToViewportPoint({halfWidth, -3, 0});
    EXPECT_NEAR(viewport.x, 1, 1e-5f);
    EXPECT_NEAR(viewport.y, 0, 1e-5f);
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
    Screen::width = 1000;
    Screen::height = 1000;
    // On a square screen the view reaches 2 units to either side, so x = 2 lands on the right
    // edge: 500 + 2 x 250 = 1000.
    camera->orthographicSize = 2;
    EXPECT_FLOAT_EQ(camera->aspect(), 1);
    EXPECT_NEAR(camera->WorldToScreenPoint({2, 0, 0}).x, 1000, 0.01f);
}

TEST_F(CameraTest, RayThroughAGroundPointsScreenPositionHitsThatPoint) {
    camera->transform().SetPosition({0, 9.5f, -15.4f});
    camera->transform().SetEulerAngles({30, 0, 0});
    camera->orthographicSize = 4;
    for (Vec3 ground : {Vec3{0, 0, 0}, Vec3{3, 0, -2}, Vec3{-5, 0, 4}}) {
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(ground));
        ASSERT_LT(ray.direction.y, 0);
        // Solves origin.y + t * direction.y = 0 for the ground plane y = 0. The assertion above
        // rules out a division by zero and a ray that climbs away from the ground.
        const Vec3 hit = ray.GetPoint(-ray.origin.y / ray.direction.y);
        EXPECT_NEAR(hit.x, ground.x, 1e-3f);
        EXPECT_NEAR(hit.z, ground.z, 1e-3f);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCamera) {
    EXPECT_EQ(Camera::main(), camera);
    auto* second = scene->CreateGameObject("second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // The first camera is still disabled, so once the second is gone after the tick nothing is
    // left to be main.
    scene->Destroy(&second->gameObject());
    scene->Tick(0.02f);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace df::test
