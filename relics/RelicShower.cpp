/*
 * Redraws one relic icon: Refresh finds the sprite by relicName, so that name and relicCount must
 * be set before it is called.
 */
#include "relics/RelicShower.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "relics/RelicData.h"

namespace df {

void RelicShower::Refresh() {
    // A name without a record keeps the former icon.
    for (const RelicData* record : LoadAllRelicData())
        if (record->relicName == relicName) relicIcon = record->relicSprite;
    if (relicCountText) relicCountText->text = std::to_string(relicCount);
    if (relicIconImage) {
        relicIconImage->sprite = relicIcon;
        relicIconImage->SetNativeSize();
    }
}

}  // namespace df
