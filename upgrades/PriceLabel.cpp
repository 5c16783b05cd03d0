/*
 * Fixes the draw order of the tag's parts once, outline at the back and text in front, then
 * switches price and currency icon on request. Every part is optional and skipped when null.
 */
#include "upgrades/PriceLabel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace df {

void PriceLabel::Awake() {
    if (containerOutLine) containerOutLine->sortingOrder = kOutlineOrder;
    if (bg) bg->sortingOrder = kBackgroundOrder;
    if (icon) icon->sortingOrder = kIconOrder;
    if (diamondIcon) diamondIcon->sortingOrder = kIconOrder;
    if (priceText) priceText->sortingOrder = kTextOrder;
}

void PriceLabel::UpdatePriceText(int32_t price, PriceType type) {
    const bool diamond = type == PriceType::Diamond;
    if (goldIcon) goldIcon->gameObject().SetActive(!diamond);
    if (diamondIcon) diamondIcon->gameObject().SetActive(diamond);
    if (priceText) priceText->text = std::to_string(price);
}

// Hiding by scale leaves the object active, so the last price and icon are still there when shown
// again.
void PriceLabel::Show() { transform().SetLocalScale(1); }
void PriceLabel::Hide() { transform().SetLocalScale(0); }

}  // namespace df
