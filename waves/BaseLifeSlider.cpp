/*
 * Draws the base's life as points on a half circle and its full life as ticks on the same curve.
 * Both run from angle pi to 2 pi in the local xz plane, so a tick marks where the arc ends at that
 * life, to within one point.
 */
#include "waves/BaseLifeSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"

namespace df {

void BaseLifeSlider::SetLifeCircleLine(float lifePercent) {
    if (!lifeCircleValueLine) return;
    const float scaled = std::isfinite(lifePercent) ? std::floor(lifePercent * float(kArcPoints)) : 0.0f;
    // Clamped before the cast so that it fits an int. Half life gives 15 points; dividing by
    // kArcPoints - 1 below puts the 30th exactly on 2 pi.
    const int m = int(std::clamp(scaled, 0.0f, float(kArcPoints)));  // above full life: the full arc
    lifeCircleValueLine->SetPositionCount(m);
    for (int k = 0; k < m; ++k) {
        const float a = Mathf::PI + Mathf::PI * float(k) / float(kArcPoints - 1);
        lifeCircleValueLine->SetPosition(k, Vec3{std::cos(a), 0, std::sin(a)} * kRadius);
    }
}

void BaseLifeSlider::SetSeparators(float lifeMax) {
    for (const Ref<GameObject>& tick : separatorsList) Destroy(tick.get());
    separatorsList.clear();
    if (!lifeSeparatorTemplate) return;
    int count = std::isfinite(lifeMax) ? int(std::clamp(std::floor(lifeMax / kLifePerSeparator), 0.0f, 1e6f)) : 0;
    if (count > kMaxSeparators) {
        LogWarningf("base life {} would need {} ticks; {} are drawn", lifeMax, count, kMaxSeparators);
        count = kMaxSeparators;
    }
    // Copies are made while the template is active so that they start visible; it is hidden again
    // afterwards, even if the loop breaks early.
    lifeSeparatorTemplate->SetActive(true);
    for (int i = 0; i < count; ++i) {
        GameObject* tick = Instantiate(lifeSeparatorTemplate, &transform());
        if (!tick) break;
        // With a full life of 20, the first tick stands at 1.25 pi and the fourth at 2 pi.
        const float a = (1 + kLifePerSeparator * float(i + 1) / lifeMax) * Mathf::PI;
        const Vec3 along{std::cos(a), 0, std::sin(a)};
        tick->transform().SetLocalPosition(along * kRadius);
        tick->transform().SetRotation(Quat::LookRotation(along, Vec3::up()));
        separatorsList.push_back(tick);
    }
    lifeSeparatorTemplate->SetActive(false);
}

}  // namespace df
