/*
 * Fills a relic card from its record and answers the pointer. GetData sets the card up and stores
 * relicName; hovering only changes the scale, and a press hands the card itself to the panel found
 * among its parents, which reads relicName from it.
 */
#include "relics/RelicBootyContainer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "relics/RelicBootyPanel.h"
#include "relics/RelicData.h"
#include "text/LanguageManager.h"

namespace df {

// The record's relicDetail is not shown: the language table has the words.
void RelicBootyContainer::GetData(const RelicData& _relicData) {
    relicName = _relicData.relicName;
    // The name doubles as the text key: "anchor" looks up "anchor" here and "anchorDetail" below.
    if (relicNameText) relicNameText->text = LanguageManager::GetText(relicName);
    if (relicDetailText) relicDetailText->text = LanguageManager::GetText(relicName + "Detail");
    if (relicIconImage) {
        relicIconImage->sprite = _relicData.relicSprite;
        relicIconImage->SetNativeSize();
    }
}

bool RelicBootyContainer::OnPointerEnter(PointerEvent&) {
    Tween::Scale(transform(), kHoverScale, kHoverSeconds).Unscaled();
    return true;
}

bool RelicBootyContainer::OnPointerExit(PointerEvent&) {
    Tween::Scale(transform(), 1.0f, kHoverSeconds).Unscaled();
    return true;
}

bool RelicBootyContainer::OnPointerDown(PointerEvent&) {
    if (RelicBootyPanel* panel = GetComponentInParent<RelicBootyPanel>()) panel->ChooseRelic(*this);
    return true;
}

}  // namespace df
