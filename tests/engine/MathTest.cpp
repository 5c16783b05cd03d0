/*
 * Checks the vector, rotation, matrix, colour and random helpers against values worked out by
 * hand. Results that pass through rotations or a matrix inverse are compared within a tolerance,
 * while clamped, parsed or replayed values mostly have to match exactly. The random generator is
 * shared static state, so tests that compare draws seed it first.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/random/Random.h"

namespace df {
namespace {

// Compares each component by itself; the default tolerance absorbs float rounding that an exact
// comparison would trip over.
void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Vectors, NormalisingZeroGivesZeroAndLerpClamps) {
    EXPECT_EQ(Vec3{}.normalized(), Vec3{});
    EXPECT_EQ((Vec2{0, 0}).normalized(), (Vec2{0, 0}));
    // A factor of 2 is clamped to 1 and gives the end point; the unclamped form carries on to 20.
    EXPECT_EQ(Vec3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f), (Vec3{10, 0, 0}));
    EXPECT_EQ(Vec3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 2.0f), (Vec3{20, 0, 0}));
    EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, -1), -10);
    ExpectNear(Vec3::Cross(Vec3::right(), Vec3::up()), Vec3::forward());
    EXPECT_FLOAT_EQ(Vec3::Distance({1, 2, 3}, {1, 2, 6}), 3);
}

TEST(Vectors, MoveTowardsStopsAtTheTarget) {
    // A step of 5 over a distance of 1 must land exactly on the target, without overshoot or
    // rounding, so the comparison is exact.
    EXPECT_EQ(Vec3::MoveTowards({0, 0, 0}, {1, 0, 0}, 5), (Vec3{1, 0, 0}));
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, {10, 0, 0}, 2), {2, 0, 0});
    EXPECT_EQ(Mathf::MoveTowards(5, 0, 10), 0);
}

TEST(Rotations, EulerIsDegreesAppliedZThenXThenY) {
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::forward(), Vec3::right());
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::forward(), Vec3::down());
    ExpectNear(Quat::Euler(0, 0, 90) * Vec3::right(), Vec3::up());
    const Quat q = Quat::Euler(30, 45, 60);
    // The rightmost factor acts on the vector first, so this spells out z by 60, x by 30 and y by
    // 45 degrees one at a time.
    ExpectNear(q * Vec3::forward(), Quat::Euler(0, 45, 0) * (Quat::Euler(30, 0, 0) * (Quat::Euler(0, 0, 60) * Vec3::forward())));
}

TEST(Rotations, EulerAnglesRoundTrip) {
    for (Vec3 e : {Vec3{10, 20, 30}, Vec3{0, 180, 0}, Vec3{350, 10, 5}, Vec3{0, 0, 270}}) {
        const Vec3 back = Quat::Euler(e).eulerAngles();
        // One rotation has several angle triples: (0, 180, 0) equals (180, 0, 180). The rotations
        // are compared here, and the numbers themselves only for the plain case below.
        EXPECT_LT(Quat::Angle(Quat::Euler(back), Quat::Euler(e)), 0.01f) << e.x << " " << e.y << " " << e.z;
    }
    ExpectNear(Quat::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f);
}

TEST(Rotations, LookRotationPointsForwardAndKeepsUp) {
    const Quat q = Quat::LookRotation({1, 0, 0});
    ExpectNear(q * Vec3::forward(), {1, 0, 0});
    ExpectNear(q * Vec3::up(), {0, 1, 0});
    const Vec3 toBase = (Vec3{0, 0, 0} - Vec3{0, 9.5f, -15.4f}).normalized();
    const Quat camera = Quat::LookRotation(toBase);
    ExpectNear(camera * Vec3::forward(), toBase);
    EXPECT_GT((camera * Vec3::up()).y, 0.0f);
    // A zero direction has nothing to look along and gives the identity rotation.
    EXPECT_EQ(Quat::LookRotation({0, 0, 0}), Quat::identity());
    ExpectNear(Quat::LookRotation({0, 1, 0}) * Vec3::forward(), {0, 1, 0});  // up parallel to forward
}

TEST(Matrices, InverseUndoesTRS) {
    const Mat4 m = Mat4::TRS({1, 2, 3}, Quat::Euler(10, 40, 70), {2, 3, 4});
    // Rotation with uneven scale means the inverse has to undo scale, turn and offset together; a
    // transposed rotation alone would not do.
    ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint({5, -6, 7})), {5, -6, 7});
}

TEST(Colours, HexParsing) {
    EXPECT_EQ(Color::ParseHex("#FF0000"), Color(1, 0, 0, 1));
    // Hex 80 is 128, so alpha is about 0.502. Six digits leave alpha at 1, and the leading # is
    // required.
    EXPECT_NEAR(Color::ParseHex("#00FF0080")->a, 128.0f / 255, 1e-6);
    EXPECT_FALSE(Color::ParseHex("FF0000").has_value());
    EXPECT_FALSE(Color::ParseHex("#GG0000").has_value());
}

TEST(RandomDraws, RangesAndReplayBySeed) {
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::value());
    Random::InitState(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::value(), first[i]);
    bool sawTop = false;
    for (int i = 0; i < 100000; ++i) {
        // The integer range leaves out its upper bound and gives 0, 1 or 2, while the float range
        // below may reach its own. An empty or reversed range gives the lower argument.
        const int r = Random::Range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        sawTop |= r == 2;
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    }
    EXPECT_TRUE(sawTop);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomDraws, VisualDrawsLeaveTheGameStreamAlone) {
    Random::InitState(9);
    const float first = Random::value();
    Random::InitState(9);
    // These draws come from a separate stream; taken from the main one, they would shift the next
    // value by 50 places.
    for (int i = 0; i < 50; ++i) Random::effects().value();
    EXPECT_EQ(Random::value(), first);
}

}  // namespace
}  // namespace df
