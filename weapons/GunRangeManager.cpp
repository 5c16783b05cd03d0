/*
 * Draws the gun range as a ring of line points and fades its colours between color2a and color2b.
 * UpdateRange rebuilds the ring, rescales the range area and starts a fade-in, while ShowRange and
 * HideRange only fade.
 */
#include "weapons/GunRangeManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "progression/DataManager.h"

namespace df {
namespace {
constexpr float kFadeSeconds = 1;
constexpr float kViewRangeScaleSeconds = 0.5f;
}  // namespace

float GunRangeManager::rangeRadius() { return DataManager::gunRangeValueCurrent(); }

void GunRangeManager::UpdateRange() {
    const float radius = rangeRadius();
    if (rangeLine) {
        rangeLine->SetPositionCount(kRingPointCount);
        for (int i = 0; i < kRingPointCount; ++i) {
            // Dividing by one less than the count closes the ring: with 40 points, i = 39 gives a
            // full turn and lands on the first point.
            const float a = float(i) / float(kRingPointCount - 1) * 2 * Mathf::PI;
            rangeLine->SetPosition(i, Vec3{std::cos(a), 0, std::sin(a)} * radius);
        }
    }
    FadeLine(color2a, color2b);
    // A range of 6 scales the area to 6 / 4 = 1.5.
    if (viewRange)
        Tween::Scale(viewRange->transform(), Vec3::one() * (radius / kViewRangeAuthoredRadius), kViewRangeScaleSeconds);
}

void GunRangeManager::ShowRange() { FadeLine(color2a, color2b); }

void GunRangeManager::HideRange() { FadeLine(color2b, color2a); }

void GunRangeManager::FadeLine(Color2 from, Color2 to) {
    LineRenderer* line = rangeLine;
    if (!line) return;
    Tween::Float(
        *line, TweenProperty::lineColors, [] { return 0.0f; },
        [line, from, to](float t) {
            line->startColor = Color::LerpUnclamped(from.ca, to.ca, t);
            line->endColor = Color::LerpUnclamped(from.cb, to.cb, t);
        },
        1.0f, kFadeSeconds);
}

}  // namespace df
