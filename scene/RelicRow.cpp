/*
 * Builds the relic icon template in code and puts one copy of it into a row object that fills the
 * canvas. Registration ties the template path to the builder function; the row builder loads that
 * same path and copies the result, so registration has to come first. The copy's RelicShower is
 * handed to the RelicManager as its template, and the caller gets the manager back.
 */
#include "scene/RelicRow.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "relics/RelicManager.h"
#include "relics/RelicShower.h"

namespace df {
namespace {

// Icons are drawn at 96 px for the relic cards; the row shows them at half size, 50 units apart.
constexpr float kIconScale = 0.5f;
// On a 1920 by 1080 canvas this is 60 units in from the left edge and 155 below the top.
constexpr Vec2 kFirstIcon{-900, 385};  // from the canvas centre, under the wallet's two lines
constexpr Vec2 kBadgeOffset{30, -30};  // the count's badge, at the icon's lower right (icon units)
constexpr Vec2 kBadgeSize{44, 40};
constexpr int kCountFontSize = 30;
const Color kBadgeColor = Color::Hex(0x050a1e, 0.85f);
const Color kCountColor = Color::Hex(0xffd45a);

GameObject* BuildRelicShower() {
    GameObject* root = CreateUIObject("RelicShower");
    // The scale sits on the root, so it halves the badge as well: its 44 by 40 size shows as 22 by
    // 20, and its offset of 30 as 15.
    root->transform().SetLocalScale(kIconScale);
    auto* shower = root->AddComponent<RelicShower>();

    shower->relicIconImage = CreateUIObject("relicIconImage", &root->transform())->AddComponent<Image>();
    shower->relicIconImage->raycastTarget = false;

    GameObject* badge = CreateUIObject("countBadge", &root->transform());
    RectTransform::Of(*badge).SetAnchoredPosition(kBadgeOffset);
    RectTransform::Of(*badge).SetSizeDelta(kBadgeSize);
    auto* badgeImage = badge->AddComponent<Image>();
    badgeImage->color = kBadgeColor;
    badgeImage->raycastTarget = false;

    GameObject* label = CreateUIObject("relicCountText", &badge->transform());
    RectTransform::Of(*label).FillParent();
    shower->relicCountText = label->AddComponent<Text>();
    shower->relicCountText->fontSize = kCountFontSize;
    shower->relicCountText->bold = true;
    shower->relicCountText->alignment = TextAnchor::MiddleCenter;
    shower->relicCountText->horizontalOverflow = HorizontalWrapMode::overflow;
    shower->relicCountText->color = kCountColor;
    shower->relicCountText->raycastTarget = false;
    return root;
}

}  // namespace

void RegisterRelicShowerTemplate() { Resources::RegisterTemplate(kRelicShowerTemplate, BuildRelicShower); }

RelicManager* BuildRelicRow(Transform& canvas) {
    GameObject* row = CreateUIObject("RelicManager", &canvas);
    RectTransform::Of(*row).FillParent();
    auto* relics = row->AddComponent<RelicManager>();
    // If no copy can be made, the manager is still returned, with relicShowerTemplate left as
    // constructed.
    if (GameObject* icon = Instantiate(Resources::LoadTemplate(kRelicShowerTemplate), &row->transform())) {
        RectTransform::Of(*icon).SetAnchoredPosition(kFirstIcon);
        relics->relicShowerTemplate = icon->GetComponent<RelicShower>();
    }
    return relics;
}

}  // namespace df
