#include "relics/RelicShower.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "relics/RelicDataSO.h"

namespace df {

void RelicShower::Refresh() {
    for (const RelicDataSO* record : LoadAllRelicDataSO())
        if (record->relicName == relicName) relicIcon = record->relicSprite;
    if (relicCountText) relicCountText->text = std::to_string(relicCount);
    if (relicIconImage) {
        relicIconImage->sprite = relicIcon;
        relicIconImage->SetNativeSize();
    }
}

}  // namespace df
