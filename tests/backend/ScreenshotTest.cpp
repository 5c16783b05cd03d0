// Offscreen screenshots of the demo scene: not blank, and the key colours where the scene puts them.
#include <unistd.h>

#include <filesystem>

#include "engine/backend/Backend.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "scene/DemoScene.h"
#include "tests/TestAssets.h"
#include "tests/backend/BackendFixture.h"

namespace df::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 640, kHeight = 360;

struct ScreenshotTest : ::testing::Test {
    ScreenshotTest() {
        Time::Reset();
        Random::InitState(5);
        LogBuffer::Clear();
        Resources::SetRoot(TestAssetsDir());
    }
    ~ScreenshotTest() override { fs::remove(file); }

    // Renders the view after the frames and reads the PNG back.
    Image Shoot(DemoView view, int frames) {
        Backend backend;
        BackendOptions options;
        options.offscreen = options.software = true;
        options.audio = false;
        options.width = kWidth;
        options.height = kHeight;
        EXPECT_TRUE(backend.Open(options));
        EXPECT_EQ(backend.rendererName(), "software");
        Scene scene;
        BuildDemoScene(scene, view);
        backend.RenderFrames(scene, frames);
        EXPECT_TRUE(backend.SaveScreenshot(file.string()));
        // Where the world's points fell, while the backend's screen size still holds.
        if (Camera* camera = Camera::main()) {
            const Vec3 base = camera->WorldToScreenPoint({0, 0.6f, 0});
            baseAt = {int(base.x), kHeight - int(base.y)};
            const Vec3 ring = camera->WorldToScreenPoint({-4, 0, 0});
            ringLeft = {int(ring.x), kHeight - int(ring.y)};
        }
        return LoadPng(file.string());
    }

    static int Distinct(const Image& image) {
        std::vector<bool> seen(1 << 12);
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const Pixel p = image.At(x, y);
                const int key = (p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4);
                if (!seen[size_t(key)]) seen[size_t(key)] = true, ++n;
            }
        return n;
    }

    fs::path file = fs::temp_directory_path() / ("deepfield-shot-" + std::to_string(getpid()) + ".png");
    SDL_Point baseAt{}, ringLeft{};
};

bool Gold(Pixel p) { return p.r > 180 && p.g > 120 && p.b < 110; }
bool Cyan(Pixel p) { return p.b > p.r + 40 && p.g > p.r + 20; }
bool Ground(Pixel p) { return p.r < 130 && p.g < 120 && p.b < 140 && p.b >= p.g && p.r + p.g + p.b > 60; }

TEST_F(ScreenshotTest, TheBattlefieldShowsGroundBaseRingAndMonsters) {
    const Image image = Shoot(DemoView::battlefield, 60);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_GT(Distinct(image), 150);  // a picture, not a test pattern
    // The planet ground fills the view: the corners are its muted violet.
    for (auto [x, y] : {SDL_Point{0, 0}, SDL_Point{kWidth - 40, 0}, SDL_Point{0, kHeight - 40}, SDL_Point{kWidth - 40, kHeight - 40}})
        EXPECT_GT(image.Count(x, y, x + 40, y + 40, Ground), 40 * 40 / 2) << x << "," << y;
    // The base stands at the centre with its gold ring and cyan dome.
    const int bx = baseAt.x, by = baseAt.y;
    EXPECT_GT(image.Count(bx - 50, by - 50, bx + 50, by + 50, Gold), 30);
    EXPECT_GT(image.Count(bx - 50, by - 50, bx + 50, by + 50, Cyan), 30);
    // The range ring passes through its left-most point.
    EXPECT_GT(image.Count(ringLeft.x - 6, ringLeft.y - 6, ringLeft.x + 6, ringLeft.y + 6, Cyan), 3);
    // Monsters bring saturated greens, teals and purples that neither ground nor base has.
    const int creatures = image.Count(0, 0, kWidth, kHeight, [](Pixel p) {
        return (p.g > p.r + 60 && p.g > 110) || (p.b > p.g + 60 && p.r > p.g + 30);
    });
    EXPECT_GT(creatures, 500);
}

TEST_F(ScreenshotTest, TheMotherShipFloatsInADeepBlueStarField) {
    const Image image = Shoot(DemoView::mothership, 10);
    EXPECT_GT(Distinct(image), 150);
    const auto night = [](Pixel p) { return p.b > p.r && p.r + p.g + p.b < 200; };
    EXPECT_GT(image.Count(0, 0, kWidth, kHeight / 6, night), kWidth * kHeight / 6 * 8 / 10);  // the sky above the ship
    const auto silver = [](Pixel p) { return p.r > 170 && p.g > 170 && p.b > 180; };
    EXPECT_GT(image.Count(kWidth / 3, kHeight / 3, kWidth * 2 / 3, kHeight / 2, silver), 2000);  // the hull at the centre
    EXPECT_GT(image.Count(0, 0, kWidth, kHeight, [](Pixel p) { return p.r > 230 && p.g > 230 && p.b > 230; }), 20);  // stars
}

TEST_F(ScreenshotTest, RenderScreenshotWritesAPngOfTheAskedSize) {
    Scene scene;
    BuildDemoScene(scene);
    ASSERT_TRUE(RenderScreenshot(scene, 3, file.string(), 320, 180));
    const Image image = LoadPng(file.string());
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 180);
    EXPECT_FALSE(RenderScreenshot(scene, 1, "/no-such-folder/shot.png", 320, 180));
    EXPECT_TRUE(LogBuffer::Contains("cannot write screenshot"));
}

}  // namespace
}  // namespace df::test
