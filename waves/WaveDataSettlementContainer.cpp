/*
 * Fills one report row: writes its counts into whichever labels are set and lays out copies of the
 * icon template, one per gathered monster sprite.
 */
#include "waves/WaveDataSettlementContainer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace df {
namespace {

void Show(Text* label, int32_t value) {
    if (label) label->text = std::to_string(value);
}

}  // namespace

void WaveDataSettlementContainer::UpdateTexts() {
    Show(diamondFromMineCountText, diamondFromMineCount);
    Show(goldFromMindCountText, goldFromMineCount);
    Show(goldFromMonsterCountText, goldFromMonsterCount);
    Show(waveIndexText, waveIndex);
}

void WaveDataSettlementContainer::UpdateMonsterSpriters() {
    if (!monsterIconTemplate) return;
    GameObject& icon = monsterIconTemplate->gameObject();
    // Switched on while it is copied so the copies come out visible, and off again afterwards.
    icon.SetActive(true);
    const Vec2 start = RectTransform::Of(icon).anchoredPosition();
    const size_t n = monsterSpriteList.size();
    float step = kIconStep;
    // Icons close up only when they would overflow: 10 icons in a width of 100 need 200, so the
    // step becomes (100 - 20) / 9, about 8.9, and the last starts at 80. Requiring n > 1 avoids
    // dividing by zero.
    if (monsterIconsWidth > kIconStep && n > 1 && float(n) * kIconStep > monsterIconsWidth)
        step = (monsterIconsWidth - kIconStep) / float(n - 1);
    for (size_t i = 0; i < n; ++i) {
        GameObject* copy = Instantiate(&icon, icon.transform().parent());
        if (!copy) break;
        if (auto* image = copy->GetComponent<Image>()) image->sprite = monsterSpriteList[i];
        RectTransform::Of(*copy).SetAnchoredPosition(start + Vec2{step * float(i), 0});
    }
    icon.SetActive(false);
}

}  // namespace df
