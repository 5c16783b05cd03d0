#include "flow/BubbleAside.h"

#include "engine/ui/RectTransform.h"
#include "upgrades/UpgradeTreeManager.h"

namespace df {

void BubbleAside::Start() {
    if (bubble) restX_ = bubble->anchoredPosition().x;
}

void BubbleAside::FrameUpdate() {
    if (!bubble) return;
    const UpgradeTreeManager* tree = UpgradeTreeManager::instance;
    const bool treeOpen = tree && tree->thisUpgradeTreeManagerEnum == UpgradeTreeManager::UpgradeTreeManagerEnum::Show;
    const float x = restX_ + (treeOpen ? asideShift : 0);
    const Vec2 at = bubble->anchoredPosition();
    if (at.x != x) bubble->SetAnchoredPosition({x, at.y});
}

}  // namespace df
