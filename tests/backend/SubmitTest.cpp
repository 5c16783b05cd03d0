// Submitting a draw list to SDL: letterbox and clear colour, blend modes, clip rectangles, empty batches,
// and SVG textures rasterised at the size they are drawn.
#include <algorithm>
#include <filesystem>

#include "engine/backend/Submit.h"
#include "engine/backend/TextureCache.h"
#include "engine/render/Sprite.h"
#include "tests/TestAssets.h"
#include "tests/backend/BackendFixture.h"

namespace df::test {
namespace {

struct SubmitTest : SdlVideoTest {
    SubmitTest() : textures(renderer) {
        list.width = kWidth;
        list.height = kHeight;
        list.clearColor = Color::black();
    }
    void Quad(float x0, float y0, float x1, float y1, Color color) {
        const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        list.AddQuad(corners, {0, 0, 1, 1}, color);
    }
    Image Draw() {
        calls = Submit(renderer, textures, list, {0, 0, kWidth, kHeight});
        return ReadBack(renderer, kWidth, kHeight);
    }
    TextureCache textures;
    DrawList list;
    int calls = 0;
};

TEST_F(SubmitTest, TheViewIsClearedToTheListsColourInsideBlackBars) {
    list.clearColor = Color::Hex(0x336699);
    const SDL_Rect view{20, 10, 280, 160};
    Submit(renderer, textures, list, view);
    SDL_RenderSetViewport(renderer, nullptr);
    const Image image = ReadBack(renderer, kWidth, kHeight);
    const Pixel inside = image.At(160, 90), bar = image.At(5, 90);
    EXPECT_EQ(inside.r, 0x33);
    EXPECT_EQ(inside.g, 0x66);
    EXPECT_EQ(inside.b, 0x99);
    EXPECT_EQ(bar.r + bar.g + bar.b, 0);
}

TEST_F(SubmitTest, AlphaBlendsAndAdditiveAdds) {
    list.SetState(0, BlendMode::alpha);
    Quad(0, 0, 100, 180, Color(1, 0, 0, 0.5f));
    list.SetState(0, BlendMode::additive);
    Quad(100, 0, 200, 180, Color(0.5f, 0, 0, 1));
    Quad(100, 0, 200, 180, Color(0.5f, 0, 0, 1));
    const Image image = Draw();
    EXPECT_NEAR(image.At(50, 90).r, 128, 2);   // half of red over black
    EXPECT_NEAR(image.At(150, 90).r, 254, 2);  // two halves of red added
}

TEST_F(SubmitTest, ClipRectanglesCutBatchesAndEmptyBatchesAreSkipped) {
    const RectF left{0, 0, 160, 180};
    list.SetState(0, BlendMode::alpha, &left);
    Quad(0, 0, 320, 180, Color::green());
    list.SetState(0, BlendMode::alpha);
    Quad(300, 0, 320, 20, Color::blue());
    DrawBatch empty;  // as a careless builder might leave one
    empty.firstIndex = uint32_t(list.indices.size());
    list.batches.push_back(empty);
    const Image image = Draw();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(image.At(80, 90).g, 255);
    EXPECT_EQ(image.At(240, 90).g, 0);    // clipped away
    EXPECT_EQ(image.At(310, 10).b, 255);  // drawn after the clip was lifted
}

TEST_F(SubmitTest, SvgTexturesAreRasterisedAtTheSizeTheyAreDrawn) {
    const TextureId base = TextureRegistry::ForFile((TestAssetsDir() / "Sprite/base/base.svg").string());
    ASSERT_NE(textures.Get(base, 2).texture, nullptr);
    const SDL_Point first = textures.RasterSize(base);
    EXPECT_GE(first.x, 160 * 2);  // the declared 160 pixels, drawn twice as large
    EXPECT_LE(first.x, 160 * 3);
    textures.Get(base, 2.2f);  // a little larger: the raster serves
    EXPECT_EQ(textures.RasterSize(base).x, first.x);
    textures.Get(base, 6);  // much larger: drawn again
    EXPECT_GE(textures.RasterSize(base).x, 160 * 6);
    textures.Get(base, 1000);  // never beyond the largest texture
    EXPECT_LE(std::max(textures.RasterSize(base).x, textures.RasterSize(base).y), 4096);
    textures.Get(base, 1);  // smaller again: the large raster stays
    EXPECT_GE(textures.RasterSize(base).x, 160 * 6);
}

TEST_F(SubmitTest, ASvgDrawsItsArt) {
    const TextureId art = TextureRegistry::ForFile((TestAssetsDir() / "Sprite/base/base.svg").string());
    list.SetState(art, BlendMode::alpha);
    list.AddQuad({{80, 10}, {240, 10}, {240, 156}, {80, 156}}, {0, 0, 1, 1}, Color::white(), 1);
    const Image image = Draw();
    EXPECT_GT(image.Count(80, 10, 240, 156, [](Pixel p) { return p.r + p.g + p.b > 150; }), 2000);
    EXPECT_EQ(image.Count(0, 0, 70, 180, [](Pixel p) { return p.r + p.g + p.b > 0; }), 0);
}

TEST_F(SubmitTest, SmallSpritesShareAnAtlasPageSoFollowingBatchesAreOneCall) {
    const auto file = [](const char* name) { return (TestAssetsDir() / "Sprite/monsters" / name).string(); };
    const TextureId slime = TextureRegistry::ForFile(file("slime1.svg"));
    const TextureId wisp = TextureRegistry::ForFile(file("wisp1.svg"));
    const TextureId ground = TextureRegistry::ForFile((TestAssetsDir() / "Sprite/space/planetGround.svg").string());
    for (int i = 0; i < 4; ++i) {  // alternating sprites: four batches in the list
        list.SetState(i % 2 ? wisp : slime, BlendMode::alpha);
        const float x = 20 + float(i) * 70;
        list.AddQuad({{x, 40}, {x + 60, 40}, {x + 60, 100}, {x, 100}}, {0, 0, 1, 1}, Color::white(), 1);
    }
    ASSERT_EQ(list.batches.size(), 4u);
    const Image image = Draw();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(textures.Get(slime, 1).texture, textures.Get(wisp, 1).texture);
    EXPECT_NE(textures.Get(slime, 1).uv, textures.Get(wisp, 1).uv);
    // Each quad shows its own sprite: the slime is green, the wisp violet.
    const auto green = [](Pixel p) { return p.g > p.r + 40 && p.g > p.b + 40; };
    const auto violet = [](Pixel p) { return p.b > p.g + 40 && p.b > p.r + 20; };
    EXPECT_GT(image.Count(20, 40, 80, 100, green), 300);
    EXPECT_EQ(image.Count(20, 40, 80, 100, violet), 0);
    EXPECT_GT(image.Count(90, 40, 150, 100, violet), 200);
    EXPECT_EQ(image.Count(90, 40, 150, 100, green), 0);
    // A large sprite keeps a texture of its own.
    const TextureCache::Source big = textures.Get(ground, 0.5f);
    EXPECT_NE(big.texture, textures.Get(slime, 1).texture);
    EXPECT_EQ(big.uv, (RectF{0, 0, 1, 1}));
}

// A few sprites must not hold a page of 16 MB: the first page is small, each next one twice the size.
TEST_F(SubmitTest, AtlasPagesStartSmallAndGrowAsSpritesArrive) {
    std::vector<TextureId> sprites;
    for (const auto& entry : std::filesystem::directory_iterator(TestAssetsDir() / "Sprite/monsters"))
        sprites.push_back(TextureRegistry::ForFile(entry.path().string()));
    std::sort(sprites.begin(), sprites.end());
    ASSERT_NE(textures.Get(sprites[0], 1).texture, nullptr);
    EXPECT_EQ(textures.atlasPageSides(), std::vector<int>{512});
    for (TextureId sprite : sprites) EXPECT_NE(textures.Get(sprite, 3).texture, nullptr);
    const std::vector<int> sides = textures.atlasPageSides();
    ASSERT_GE(sides.size(), 2u);
    for (size_t i = 1; i < sides.size(); ++i) EXPECT_EQ(sides[i], std::min(sides[i - 1] * 2, 2048));
}

TEST_F(SubmitTest, ASpriteDrawnSmallThenLargeInOneFrameKeepsItsFirstRasterForTheFirstBatch) {
    // The second batch (another blend, so a batch of its own) draws the large sprite bigger: the
    // first raster must outlive the first batch, which is drawn only once the second is looked up.
    const TextureId ground = TextureRegistry::ForFile((TestAssetsDir() / "Sprite/space/planetGround.svg").string());
    list.SetState(ground, BlendMode::alpha);
    list.AddQuad({{10, 10}, {90, 10}, {90, 90}, {10, 90}}, {0, 0, 1, 1}, Color::white(), 1);
    list.SetState(ground, BlendMode::additive);
    list.AddQuad({{110, 10}, {190, 10}, {190, 90}, {110, 90}}, {0, 0, 1, 1}, Color::white(), 4);
    const Image image = Draw();
    const auto lit = [](Pixel p) { return p.r + p.g + p.b > 60; };
    EXPECT_GT(image.Count(10, 10, 90, 90, lit), 3000);
    EXPECT_GT(image.Count(110, 10, 190, 90, lit), 3000);
}

TEST_F(SubmitTest, ALargeSlantedSpriteReachingFarOffTheViewDrawsWhole) {
    // The planet ground under a shaking camera: SDL's software filler alone reads far outside the
    // texture for a triangle this large and crashes.
    const TextureId ground = TextureRegistry::ForFile((TestAssetsDir() / "Sprite/space/planetGround.svg").string());
    list.SetState(ground, BlendMode::alpha);
    list.AddQuad({{-118.6f, -1015.7f}, {2041.4f, -1012.5f}, {2040.1f, 169.4f}, {-119.9f, 166.2f}}, {0, 0, 1, 1},
                 Color::white(), 1.35f);
    const Image image = Draw();
    const auto lit = [](Pixel p) { return p.r + p.g + p.b > 60; };
    EXPECT_EQ(image.Count(0, 0, kWidth, 160, lit), kWidth * 160) << "no cracks between the cut pieces";
    EXPECT_EQ(image.Count(0, 172, kWidth, kHeight, lit), 0);
}

TEST_F(SubmitTest, TilesThatMeetOffTheGridShowNoSeam) {
    // Each tile starts and ends between pixels; cut down on its own, the first would end a pixel short.
    const TextureId ground = TextureRegistry::ForFile((TestAssetsDir() / "Sprite/space/planetGround.svg").string());
    list.SetState(ground, BlendMode::alpha);
    constexpr float kTile = 100.3f;
    for (const float x : {10.8f, 10.8f + kTile, 10.8f + 2 * kTile})
        list.AddQuad({{x, 10.3f}, {x + kTile, 10.3f}, {x + kTile, 90.7f}, {x, 90.7f}}, {0, 0, 1, 1}, Color::white());
    const Image image = Draw();
    const auto lit = [](Pixel p) { return p.r + p.g + p.b > 60; };
    EXPECT_EQ(image.Count(12, 12, 310, 89, lit), (310 - 12) * (89 - 12));
}

TEST_F(SubmitTest, AMissingTextureIsLoggedOnceAndDrawsPlain) {
    const TextureId missing = TextureRegistry::ForFile("no-such-folder/missing.svg");
    list.SetState(missing, BlendMode::alpha);
    Quad(0, 0, 320, 180, Color::white());
    Draw();
    const Image image = Draw();
    EXPECT_EQ(image.At(160, 90).r, 255);
    int warnings = 0;
    for (const LogLine& line : LogBuffer::Lines()) warnings += line.text.find("missing.svg") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace df::test
