// Line ribbons: width across the screen direction, colours along the length, local space, loops and joins.
#include "engine/render/LineRenderer.h"
#include "tests/render/RenderFixture.h"

namespace df::test {
namespace {

struct LineRendererTest : RenderTest {
    LineRenderer* AddLine(std::vector<Vec3> points) {
        auto* line = scene->CreateGameObject("line")->AddComponent<LineRenderer>();
        line->SetPositions(points);
        return line;
    }
    Vec2 At(size_t vertex) const { return {list.vertices[vertex].x, list.vertices[vertex].y}; }
};

TEST_F(LineRendererTest, AStraightLineIsARibbonOfItsWidthWithColoursFromStartToEnd) {
    LineRenderer* line = AddLine({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    line->startColor = Color::red();
    line->endColor = Color::blue();
    Build();
    ASSERT_EQ(list.vertices.size(), 6u);
    ExpectNear(At(0), {860, 550}), ExpectNear(At(1), {860, 530});  // 10 pixels either side at the start
    ExpectNear(At(2), {960, 560}), ExpectNear(At(3), {960, 520});  // half way: the mean width
    ExpectNear(At(4), {1060, 570}), ExpectNear(At(5), {1060, 510});
    EXPECT_EQ(list.vertices[0].color, Color::red().ToRGBA8());
    EXPECT_EQ(list.vertices[2].color, Color::LerpUnclamped(Color::red(), Color::blue(), 0.5f).ToRGBA8());
    EXPECT_EQ(list.vertices[5].color, Color::blue().ToRGBA8());
    EXPECT_EQ(list.triangleCount(), 4u);
}

TEST_F(LineRendererTest, LocalPointsMoveWithTheObject) {
    LineRenderer* line = AddLine({{0, 0, 0}, {1, 0, 0}});
    line->useWorldSpace = false;
    line->transform().SetPosition({2, 1, 0});
    Build();
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_NEAR((At(0) + At(1)).x * 0.5f, 1160, 0.01f);
    EXPECT_NEAR((At(0) + At(1)).y * 0.5f, 440, 0.01f);
    line->useWorldSpace = true;  // the same points now ignore the transform
    Build();
    EXPECT_NEAR((At(0) + At(1)).x * 0.5f, 960, 0.01f);
}

TEST_F(LineRendererTest, ALoopClosesWithAJoinAtItsFirstPoint) {
    LineRenderer* line = AddLine({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    line->loop = true;
    line->startWidth = line->endWidth = 0.2f;
    Build();
    ASSERT_EQ(list.vertices.size(), 10u);  // the first point comes again at the end
    ExpectNear(At(8), At(0));
    ExpectNear(At(9), At(1));
    EXPECT_EQ(list.triangleCount(), 8u);
    // A square corner is mitred: its outer vertex sits half a width out along both edges.
    const Vec2 corner{860, 640};
    const float outer = std::max(Vec2::Distance(At(0), corner), Vec2::Distance(At(1), corner));
    EXPECT_NEAR(outer, 10 * std::sqrt(2.0f), 0.01f);
}

TEST_F(LineRendererTest, FewerThanTwoPointsDrawNothing) {
    AddLine({{0, 0, 0}});
    AddLine({});
    EXPECT_TRUE(Build().vertices.empty());
}

TEST_F(LineRendererTest, OutOfRangePositionsAreRefusedWithAWarning) {
    LineRenderer* line = AddLine({{0, 0, 0}, {1, 0, 0}});
    line->SetPosition(5, {9, 9, 9});
    EXPECT_TRUE(LogBuffer::Contains("out of range"));
    EXPECT_EQ(line->GetPosition(1), Vec3(1, 0, 0));
    EXPECT_EQ(line->GetPosition(-1), Vec3{});
}

}  // namespace
}  // namespace df::test
