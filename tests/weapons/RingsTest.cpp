// The cool-down ring of the relic weapons and the gun range ring.
#include "engine/render/LineRenderer.h"
#include "tests/weapons/WeaponsFixture.h"
#include "weapons/GunRangeManager.h"
#include "weapons/WeaponCDIcon.h"
#include "scene/WeaponObjects.h"

namespace df::test {
namespace {

struct RingsTest : WeaponsTest {
    // A fresh ring for each test, built from its template at the origin.
    WeaponCDIcon* Icon() { return Make<WeaponCDIcon>(WeaponCDIcon::kTemplatePath); }
};

TEST_F(RingsTest, TheCoolDownRingDrawsThirtyPointsForAFullChargeAndNothingBelowZero) {
    WeaponCDIcon* icon = Icon();
    struct Case {
        float percent;
        int points;
    };
    for (auto [percent, points] : {Case{0, 0}, Case{0.5f, 15}, Case{-0.3f, 0}, Case{1, 30}, Case{1.02f, 30}, Case{0.99f, 29}}) {
        icon->SetCDCircle(percent);
        EXPECT_EQ(icon->pointCount, points) << percent;
        EXPECT_EQ(icon->arcLine->positionCount(), points) << percent;
    }
}

TEST_F(RingsTest, AFullRingStartsOnTheNearSideAndClosesOnItself) {
    WeaponCDIcon* icon = Icon();
    icon->SetCDCircle(1);
    // Held by reference, so the reads after the second SetCDCircle see the redrawn points.
    const LineRenderer& arc = *icon->arcLine;
    const Vec3 first = arc.GetPosition(0), last = arc.GetPosition(arc.positionCount() - 1);
    EXPECT_NEAR(first.z, -WeaponCDIcon::kRadius, 1e-5f);
    EXPECT_NEAR(first.x, 0, 1e-5f);
    EXPECT_NEAR(Vec3::Distance(first, last), 0, 1e-5f);
    EXPECT_GT(arc.GetPosition(1).x, 0) << "it runs towards +x";

    // The multiplier is set before the redraw, so the new points must lie at three times the
    // radius.
    icon->SetRadiusMultiplier(3);
    icon->SetCDCircle(1);
    EXPECT_NEAR(arc.GetPosition(0).magnitude(), 3 * WeaponCDIcon::kRadius, 1e-5f);
}

// The level is raised before the weapons are built and a frame is run, so the ring is drawn for
// the raised range. Its first and last points coincide, which closes the circle.
TEST_F(RingsTest, TheRangeRingClosesAroundTheBaseAtTheGunRangeAndFades) {
    DataManager::gunRangeLevel = 2;
    const WeaponObjects weapons = BuildWeaponObjects(*scene, base->weaponsRoot->transform());
    GunRangeManager& range = *weapons.gunRangeManager;
    Frames(1);
    const LineRenderer& ring = *range.rangeLine;
    ASSERT_EQ(ring.positionCount(), GunRangeManager::kRingPointCount);
    for (int i = 0; i < ring.positionCount(); ++i)
        EXPECT_NEAR(ring.GetPosition(i).magnitude(), GunRangeManager::rangeRadius(), 1e-4f);
    EXPECT_NEAR(Vec3::Distance(ring.GetPosition(0), ring.GetPosition(ring.positionCount() - 1)), 0, 1e-4f);

    // Longer than the fade, so the colour must have arrived exactly at its end value.
    Seconds(1.1f);
    EXPECT_EQ(ring.startColor, range.color2b.ca) << "faded in";
    // The view range was authored at a fixed radius, so its scale is the wanted radius divided by
    // that one.
    EXPECT_NEAR(range.viewRange->transform().localScale().x, GunRangeManager::rangeRadius() / GunRangeManager::kViewRangeAuthoredRadius, 1e-5f);
    range.HideRange();
    Seconds(1.1f);
    EXPECT_EQ(ring.startColor, range.color2a.ca);
    EXPECT_EQ(ring.endColor, range.color2a.cb);
    range.ShowRange();
    // Part of the way through the fade the alpha must lie strictly between the hidden and the
    // shown value; a ring that jumped straight to either would fail.
    Seconds(0.5f);
    EXPECT_GT(ring.startColor.a, range.color2a.ca.a);
    EXPECT_LT(ring.startColor.a, range.color2b.ca.a);
}

}  // namespace
}  // namespace df::test
