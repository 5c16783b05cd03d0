// Draw order (sorting order, then far before near) and batching that never changes what overlaps what.
#include <algorithm>
#include <map>

#include "tests/render/RenderFixture.h"

namespace df::test {
namespace {

using SortingTest = RenderTest;

// Each sprite gets a colour that names it, so the draw list can be read back as an order of sprites.
Color Tag(int index) { return Color::Hex(uint32_t(index + 1), 1); }
// Undoes Tag. The packed vertex colour has red in its lowest byte while the hex form has red on
// top, so red and blue change places and the 1 that Tag added comes off. Sprite 4 is tagged
// 0x000005: its 5 sits in bits 16 to 23 and reads back as 5 - 1 = 4. The alpha byte is ignored.
int TagOf(const DrawVertex& v) { return int((v.color & 0xff) << 16 | (v.color >> 8 & 0xff) << 8 | (v.color >> 16 & 0xff)) - 1; }

// Reads the draw list back as sprite numbers, in drawing order. A sprite is one quad of two
// triangles, so every sixth index starts a new one, and any of its corners will do because all
// four carry the same tint.
std::vector<int> DrawOrder(const DrawList& list) {
    std::vector<int> order;
    for (uint32_t i = 0; i < list.indices.size(); i += 6) order.push_back(TagOf(list.vertices[list.indices[i]]));
    return order;
}

TEST_F(SortingTest, SortingOrderFirstThenFarBeforeNearThenCreation) {
    const Sprite sprite = MakeSprite("a", 50, 50);
    struct Placed {
        float z;
        int order;
    };
    const Placed placed[] = {{5, 1}, {1, 0}, {9, 0}, {1, 0}, {9, -3}};
    // The camera looks along +z, so a larger z is farther away. Order -3 puts sprite 4 first;
    // within order 0, z 9 puts 2 ahead of 1 and 3, which tie at z 1 and keep their creation order;
    // order 1 leaves sprite 0 last.
    for (int i = 0; i < 5; ++i) AddSprite(sprite, {0, 0, placed[i].z}, placed[i].order)->color = Tag(i);
    EXPECT_EQ(DrawOrder(Build()), (std::vector<int>{4, 2, 1, 3, 0}));
}

TEST_F(SortingTest, OneTextureInAnyDepthOrderIsOneBatch) {
    const Sprite sprite = MakeSprite("a", 50, 50);
    for (int i = 0; i < 200; ++i)
        AddSprite(sprite, {Random::Range(-8.0f, 8.0f), Random::Range(-4.0f, 4.0f), Random::Range(0.0f, 20.0f)});
    const DrawList& drawn = Build();
    EXPECT_EQ(drawn.batches.size(), 1u);
    // Two triangles for each of 200 sprites. The count holds only because the positions stay
    // inside the view, which reaches 9.6 units sideways and 5.4 up and down, so none is culled.
    EXPECT_EQ(drawn.triangleCount(), 400u);
}

TEST_F(SortingTest, TexturesThatDoNotOverlapShareBatchesWhateverTheirDepths) {
    const Sprite a = MakeSprite("a", 40, 40), b = MakeSprite("b", 40, 40);
    // Alternating textures in depth, each on its own spot of a grid.
    for (int i = 0; i < 60; ++i) AddSprite(i % 2 ? a : b, {float(i % 10) * 1.5f - 7, float(i / 10) * 1.2f - 3, float(i)});
    // Spots are 150 by 120 pixels apart and sprites 40 wide, so nothing overlaps. Strict depth
    // order would switch texture at every sprite and need 60 batches.
    EXPECT_EQ(Build().batches.size(), 2u);
}

TEST_F(SortingTest, OverlappingTexturesKeepTheirDepthOrder) {
    const Sprite a = MakeSprite("a", 80, 80), b = MakeSprite("b", 80, 80);
    // Each sprite is 10 pixels right of the last and one unit nearer. At 80 pixels wide all four
    // overlap each other, so no two of the same texture may be merged across the one between them.
    for (int i = 0; i < 4; ++i) AddSprite(i % 2 ? b : a, {0.1f * float(i), 0, 10 - float(i)})->color = Tag(i);
    const DrawList& drawn = Build();
    EXPECT_EQ(DrawOrder(drawn), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(drawn.batches.size(), 4u);
}

TEST_F(SortingTest, AdditiveAndAlphaNeverShareABatch) {
    const Sprite a = MakeSprite("a", 40, 40);
    AddSprite(a, {-3, 0, 0});
    AddSprite(a, {3, 0, 0})->blend = BlendMode::additive;
    const DrawList& drawn = Build();
    ASSERT_EQ(drawn.batches.size(), 2u);
    EXPECT_NE(drawn.batches[0].blend, drawn.batches[1].blend);
}

// The property batching must keep: wherever two sprites overlap on screen, they are drawn in sorted order.
TEST_F(SortingTest, BatchingKeepsTheOrderOfEveryOverlappingPair) {
    const Sprite sprites[] = {MakeSprite("a", 60, 60), MakeSprite("b", 90, 50), MakeSprite("c", 30, 120)};
    constexpr int kCount = 300;
    struct Expect {
        int order;
        float depth;
        Vec2 min, max;
    };
    std::vector<Expect> expected;
    for (int i = 0; i < kCount; ++i) {
        const Sprite& s = sprites[Random::Range(0, 3)];
        // Braces evaluate their arguments from left to right, so x, y and z take their random
        // numbers in a fixed order and the fixture's seed gives the same scene each run.
        const Vec3 p{Random::Range(-9.0f, 9.0f), Random::Range(-5.0f, 5.0f), Random::Range(0.0f, 30.0f)};
        const int order = Random::Range(0, 2);
        SpriteRenderer* r = AddSprite(s, p, order);
        r->color = Tag(i);
        if (Random::value() < 0.2f) r->blend = BlendMode::additive;
        // Screen y grows downwards, hence the minus: a sprite at (2, 1) has its centre at (1160,
        // 440).
        const Vec2 c{kCentreX + p.x * 100, kCentreY - p.y * 100};
        expected.push_back({order, p.z, c - Vec2{s.width, s.height} * 0.5f, c + Vec2{s.width, s.height} * 0.5f});
    }
    const DrawList& drawn = Build();
    const std::vector<int> order = DrawOrder(drawn);
    ASSERT_EQ(order.size(), size_t(kCount));
    std::vector<int> position(kCount);
    // Turns the list of sprites by place into the place of each sprite, so that a pair can be
    // compared directly.
    for (int i = 0; i < kCount; ++i) position[size_t(order[size_t(i)])] = i;
    const auto before = [&](int i, int j) {  // i must be drawn before j
        const Expect &a = expected[size_t(i)], &b = expected[size_t(j)];
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return i < j;
    };
    int overlapping = 0;
    for (int i = 0; i < kCount; ++i)
        for (int j = i + 1; j < kCount; ++j) {
            const Expect &a = expected[size_t(i)], &b = expected[size_t(j)];
            // Boxes that only touch share no pixels, so their order is free.
            if (a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y) continue;
            ++overlapping;
            EXPECT_EQ(position[size_t(i)] < position[size_t(j)], before(i, j)) << i << " and " << j;
        }
    EXPECT_GT(overlapping, 100);                        // the scene really tests something
    EXPECT_LT(drawn.batches.size(), size_t(kCount) / 3);  // and batching really merges
}

}  // namespace
}  // namespace df::test
