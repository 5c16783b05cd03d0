/*
 * Builds a row of points by copying a template and colours them by level. SetUpgradePoints comes
 * first, as it leaves every point in the default colour; SetPermanentUpgradePoints then paints the
 * saved levels, and UpdateUpgradePoints paints only the points after them.
 */
#include "upgrades/UpgradeProcess.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace df {

void UpgradeProcess::Awake() {
    if (bg) bg->sortingOrder = kBackgroundOrder;
    if (upgradePointTemplate) upgradePointTemplate->sortingOrder = kPointOrder;
}

void UpgradeProcess::SetUpgradePoints(int32_t count, float radius) {
    if (!upgradePointTemplate) return;
    GameObject& pointTemplate = upgradePointTemplate->gameObject();
    // Scaled and activated before copying, so the copies start visible at the right size; the
    // template itself is switched off again at the end.
    pointTemplate.transform().SetLocalScale(kPointScale);
    pointTemplate.SetActive(true);
    // A second call replaces the row instead of stacking a new one on the old.
    for (SpriteRenderer* point : levelPoints) Destroy(&point->gameObject());
    levelPoints.clear();
    for (int32_t i = 0; i < count; ++i) {
        GameObject* copy = Instantiate(&pointTemplate, &transform());
        if (!copy) break;
        copy->name = std::to_string(i);
        // Spreads the points evenly from end to end: five get t = 0, 0.25, 0.5, 0.75 and 1. A
        // single point gets 0, the left end, which avoids dividing by zero.
        const float t = count == 1 ? float(i) : float(i) / float(count - 1);
        copy->transform().SetLocalPosition({Mathf::Lerp(-kHalfSpan * radius, kHalfSpan * radius, t), 0, 0});
        // A copy is built afresh from its template, so it takes the template's draw order here.
        auto* point = copy->GetComponent<SpriteRenderer>();
        point->sortingOrder = upgradePointTemplate->sortingOrder;
        point->color = pointDefaultColor;
        levelPoints.push_back(point);
    }
    pointTemplate.SetActive(false);
}

void UpgradeProcess::SetPermanentUpgradePoints(int32_t level) {
    permanentLevel = level;
    for (size_t i = 0; i < levelPoints.size(); ++i)
        levelPoints[i]->color = int64_t(i) < level ? pointUpgradePermanentColor : pointDefaultColor;
}

void UpgradeProcess::UpdateUpgradePoints(int32_t level) {
    // With permanentLevel 2 and level 4, points 2 and 3 turn temporary and later ones default. The
    // clamp matters because a negative level would wrap to a huge index.
    for (size_t i = size_t(std::max(permanentLevel, 0)); i < levelPoints.size(); ++i)
        levelPoints[i]->color = int64_t(i) < level ? pointUpgradeTemporaryColor : pointDefaultColor;
}

void UpgradeProcess::Show() {
    transform().SetLocalScale(1);
    hide = false;
    // Only points shrunk to zero are restored; others keep their scale.
    for (SpriteRenderer* point : levelPoints)
        if (point->transform().localScale().x == 0) point->transform().SetLocalScale(kPointScale);
}

void UpgradeProcess::Hide() {
    transform().SetLocalScale(0);
    hide = true;
}

}  // namespace df
