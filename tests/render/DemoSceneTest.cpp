// The demo scene runs headless: its art is all there, its camera frames the battlefield, and it lives.
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "scene/DemoScene.h"
#include "tests/TestAssets.h"
#include "tests/render/RenderFixture.h"

namespace df::test {
namespace {

// Replaces the scene that the base fixture set up, so the inherited camera pointer no longer
// belongs to the scene under test; the tests ask Camera::main() after building instead.
struct DemoSceneTest : RenderTest {
    DemoSceneTest() {
        Resources::SetRoot(TestAssetsDir());
        scene = std::make_unique<Scene>();  // without the fixture's camera
    }
    // Ticks whole frames of a sixtieth: 0.05 seconds takes three, or a fourth if the rounded sum
    // of t falls just short.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) scene->Tick(1.0f / 60);
    }
};

TEST_F(DemoSceneTest, BuildsWithoutWarningsAndFillsTheFrame) {
    BuildDemoScene(*scene);
    // Read before the first tick, so this judges the building alone.
    for (const LogLine& line : LogBuffer::Lines()) EXPECT_NE(line.level, LogLevel::warning) << line.text;
    Run(0.1f);
    const DrawList& frame = Graphics::frame();
    // Loose bounds leave the art room to change. Over 50 triangles in under 40 batches also means
    // that some batch holds more than one triangle.
    EXPECT_GT(frame.triangleCount(), 50u);
    EXPECT_LT(frame.batches.size(), 40u);
}

TEST_F(DemoSceneTest, TheBattlefieldCameraShowsTheWholeSpawnCircle) {
    BuildDemoScene(*scene);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // At 1920 x 1080 half the view's width is about 1.78 times orthographicSize, so a centred
    // circle of this radius fits sideways only for sizes above roughly 3.2.
    const float spawnRadius = camera->orthographicSize + 2.5f;  // monsters appear 2.5 units outside the gun range
    for (int i = 0; i < 36; ++i) {
        const float a = float(i) * 10 * Mathf::Deg2Rad;
        const Vec3 v = camera->WorldToViewportPoint(Vec3{std::cos(a), 0, std::sin(a)} * spawnRadius);
        EXPECT_GT(v.x, 0) << i * 10 << " degrees";
        EXPECT_LT(v.x, 1) << i * 10 << " degrees";
        EXPECT_GT(v.y, 0) << i * 10 << " degrees";
        EXPECT_LT(v.y, 1) << i * 10 << " degrees";
    }
}

TEST_F(DemoSceneTest, MonstersWalkInAndAreZappedWithEffects) {
    BuildDemoScene(*scene);
    // Counts every sprite renderer in the scene, whatever it draws, so the comparison at the end
    // is one of overall population.
    const size_t monstersAtStart = scene->FindObjectsOfType<SpriteRenderer>().size();
    int bursts = 0;
    for (int frame = 0; frame < 240; ++frame) {
        scene->Tick(1.0f / 60);
        // The limit of 0.02 lies between one frame (0.0167) and two (0.0333), so a burst is not
        // counted again as it ages; a different tick length needs a different limit.
        for (ParticleSystem* p : scene->FindObjectsOfType<ParticleSystem>())
            if (p->gameObject().name == "burst" && p->time() < 0.02f) ++bursts;  // in its first frame
    }
    EXPECT_GT(bursts, 2);
    EXPECT_GT(scene->FindObjectsOfType<SpriteRenderer>().size(), monstersAtStart / 2);  // new ones keep coming
}

TEST_F(DemoSceneTest, TheMotherShipViewCentresTheShipInFrontOfTheSky) {
    BuildDemoScene(*scene, DemoView::mothership);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const Vec3 ship = camera->WorldToViewportPoint(scene->Find("mothership")->transform().position());
    EXPECT_NEAR(ship.x, 0.5f, 0.05f);
    EXPECT_NEAR(ship.y, 0.5f, 0.1f);
    Run(0.05f);
    const DrawList& frame = Graphics::frame();
    ASSERT_FALSE(frame.batches.empty());
    // The first thing drawn is the sky, and it covers the whole view.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    // Relies on the sky being a quad whose four vertices open the list. Their bounding box is
    // compared with the frame, so the sky may overhang the edges.
    for (int i = 0; i < 4; ++i) {
        const DrawVertex& v = frame.vertices[size_t(i)];
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    EXPECT_LE(x0, 0);
    EXPECT_LE(y0, 0);
    EXPECT_GE(x1, float(frame.width));
    EXPECT_GE(y1, float(frame.height));
}

}  // namespace
}  // namespace df::test
