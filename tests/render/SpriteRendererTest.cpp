// Sprite quads: 100 texture pixels to the unit, around the pivot, through rotation, scale and mirroring.
#include "tests/render/RenderFixture.h"

namespace df::test {
namespace {

using SpriteRendererTest = RenderTest;

struct QuadCase {
    const char* name;
    Vec2 pivot;
    bool flipX, flipY;
    Vec3 euler;
    Vec3 scale;
    Vec3 parentScale;
    Vec2 corners[4];  // top-left, top-right, bottom-right, bottom-left of the texture, in draw-list pixels
};

// A 100 x 200 pixel sprite (1 x 2 units) at the origin; the camera shows 100 pixels per unit.
const QuadCase kQuads[] = {
    {"centre pivot", {0.5f, 0.5f}, false, false, {}, {1, 1, 1}, {1, 1, 1}, {{910, 440}, {1010, 440}, {1010, 640}, {910, 640}}},
    {"bottom pivot", {0.5f, 0}, false, false, {}, {1, 1, 1}, {1, 1, 1}, {{910, 340}, {1010, 340}, {1010, 540}, {910, 540}}},
    {"flipX mirrors around the pivot", {0, 0}, true, false, {}, {1, 1, 1}, {1, 1, 1},
     {{960, 340}, {860, 340}, {860, 540}, {960, 540}}},
    {"flipY mirrors around the pivot", {0, 0}, false, true, {}, {1, 1, 1}, {1, 1, 1},
     {{960, 740}, {1060, 740}, {1060, 540}, {960, 540}}},
    {"quarter turn about z", {0.5f, 0.5f}, false, false, {0, 0, 90}, {1, 1, 1}, {1, 1, 1},
     {{860, 590}, {860, 490}, {1060, 490}, {1060, 590}}},
    {"negative x scale mirrors", {0.5f, 0.5f}, false, false, {}, {-1, 1, 1}, {1, 1, 1},
     {{1010, 440}, {910, 440}, {910, 640}, {1010, 640}}},
    {"parent scale", {0.5f, 0.5f}, false, false, {}, {1, 1, 1}, {2, 2, 2},
     {{860, 340}, {1060, 340}, {1060, 740}, {860, 740}}},
};

// Corners are worked out from the pivot at screen point (960, 540). For the quarter turn, the
// texture's top-left starts at (-0.5, 1) units, turns to (-1, -0.5), and lands at (960 - 100, 540
// + 50) = (860, 590).
TEST_F(SpriteRendererTest, QuadCornersFollowPivotFlipsAndTransform) {
    for (const QuadCase& c : kQuads) {
        // A new scene drops the sprite of the case before, which would otherwise add its own four
        // vertices. It also destroys the old camera, so the pointer has to be set again before
        // anything uses it.
        scene = std::make_unique<Scene>();
        camera = scene->CreateGameObject("camera")->AddComponent<Camera>();
        camera->transform().SetPosition({0, 0, -10});
        camera->orthographicSize = 5.4f;
        // The renderer keeps only this sprite's address, so the sprite has to live until Build has
        // run.
        const Sprite sprite = MakeSprite("tall", 100, 200, c.pivot);
        GameObject* parent = scene->CreateGameObject("parent");
        parent->transform().SetLocalScale(c.parentScale);
        SpriteRenderer* renderer = AddSprite(sprite, {});
        // Parenting comes first, so that the rotation and scale set below are the final local
        // values, whatever SetParent does to them.
        renderer->gameObject().transform().SetParent(&parent->transform());
        renderer->gameObject().transform().SetLocalEulerAngles(c.euler);
        renderer->gameObject().transform().SetLocalScale(c.scale);
        renderer->flipX = c.flipX;
        renderer->flipY = c.flipY;
        const DrawList& drawn = Build();
        // Stops the test here on a wrong count, since the loop below indexes four vertices.
        ASSERT_EQ(drawn.vertices.size(), 4u) << c.name;
        for (int i = 0; i < 4; ++i)
            ExpectNear({drawn.vertices[size_t(i)].x, drawn.vertices[size_t(i)].y}, c.corners[i],
                       std::string(c.name) + " corner " + std::to_string(i));
        // Flips and negative scale move the corners, not the texture coordinates: vertex 0 keeps
        // the texture's top-left wherever it lands on screen.
        EXPECT_EQ(drawn.vertices[0].u, 0);
        EXPECT_EQ(drawn.vertices[0].v, 0);  // the texture's top-left
        EXPECT_EQ(drawn.vertices[2].u, 1);
        EXPECT_EQ(drawn.vertices[2].v, 1);
        EXPECT_EQ(drawn.triangleCount(), 2u);
    }
}

TEST_F(SpriteRendererTest, TexelScaleIsScreenPixelsPerTexturePixel) {
    const Sprite sprite = MakeSprite("square", 64, 64);
    AddSprite(sprite, {})->gameObject().transform().SetLocalScale(3);
    // The size is half the view's height in units, so 1080 / (2 * 2.7) = 200.
    camera->orthographicSize = 2.7f;  // 200 pixels per unit: 2 screen pixels per texture pixel, times the scale
    const DrawList& drawn = Build();
    ASSERT_EQ(drawn.batches.size(), 1u);
    // 200 screen pixels per unit over 100 texture pixels per unit is 2, and the local scale of 3
    // makes it 6.
    EXPECT_NEAR(drawn.batches[0].texelScale, 6, 1e-3f);
    EXPECT_EQ(drawn.batches[0].texture, sprite.texture);
}

TEST_F(SpriteRendererTest, TintAndBlendReachTheDrawList) {
    const Sprite sprite = MakeSprite("square", 64, 64);
    SpriteRenderer* renderer = AddSprite(sprite, {});
    renderer->color = Color(1, 0.5f, 0, 0.25f);
    renderer->blend = BlendMode::additive;
    const DrawList& drawn = Build();
    ASSERT_EQ(drawn.batches.size(), 1u);
    EXPECT_EQ(drawn.batches[0].blend, BlendMode::additive);
    for (const DrawVertex& v : drawn.vertices) EXPECT_EQ(v.color, renderer->color.ToRGBA8());
}

TEST_F(SpriteRendererTest, NothingIsDrawnForHiddenMissingOrOffScreenSprites) {
    const Sprite sprite = MakeSprite("square", 64, 64);
    // All the hidden cases share one scene, so a single one that gets drawn fails the check for an
    // empty list.
    AddSprite(sprite, {})->SetEnabled(false);
    AddSprite(sprite, {})->gameObject().SetActive(false);
    AddSprite(sprite, {})->sprite = nullptr;
    AddSprite(sprite, {})->color.a = 0;
    // The view ends 9.6 units from the centre.
    AddSprite(sprite, {30, 0, 0});    // beside the view
    AddSprite(sprite, {0, 0, -20});   // behind the camera
    AddSprite(sprite, {0, 0, 2000});  // beyond the far plane
    EXPECT_TRUE(Build().vertices.empty());
    // The sprite is 0.64 units wide and spans 9.18 to 9.82, so the view's edge at 9.6 cuts through
    // it.
    AddSprite(sprite, {9.5f, 0, 0});  // partly on screen: kept
    // Four vertices are this one sprite, so the seven before it still add nothing.
    EXPECT_EQ(Build().vertices.size(), 4u);
}

TEST_F(SpriteRendererTest, WithoutACameraTheListIsEmptyAndBlack) {
    const Sprite sprite = MakeSprite("square", 64, 64);
    AddSprite(sprite, {});
    // The sprite stays visible in itself, so only the disabled camera can be what empties the
    // list.
    camera->SetEnabled(false);
    const DrawList& drawn = Build();
    EXPECT_TRUE(drawn.batches.empty());
    EXPECT_EQ(drawn.clearColor, Color::black());
}

TEST_F(SpriteRendererTest, TheFrameHookBuildsTheWorldWithTheCamerasBackground) {
    const Sprite sprite = MakeSprite("square", 64, 64);
    AddSprite(sprite, {});
    camera->backgroundColor = Color::Hex(0x123456);
    // Goes through the scene's own tick instead of Build, so the result is read from
    // Graphics::frame() and not from the fixture's list.
    scene->Tick(0.02f);
    EXPECT_EQ(Graphics::frame().vertices.size(), 4u);
    EXPECT_EQ(Graphics::frame().clearColor, Color::Hex(0x123456));
    EXPECT_EQ(Graphics::frame().width, 1920);
}

}  // namespace
}  // namespace df::test
