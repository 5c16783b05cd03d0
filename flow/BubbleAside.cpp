#include "flow/BubbleAside.h"

#include "engine/ui/RectTransform.h"
#include "upgrades/UpdateManager.h"

namespace df {

void BubbleAside::Start() {
    if (bubble) restX_ = bubble->anchoredPosition().x;
}

void BubbleAside::FrameUpdate() {
    if (!bubble) return;
    const UpdateManager* tree = UpdateManager::instance;
    const bool treeOpen = tree && tree->thisUpdateManagerEnum == UpdateManager::UpdateManagerEnum::Show;
    const float x = restX_ + (treeOpen ? asideShift : 0);
    const Vec2 at = bubble->anchoredPosition();
    if (at.x != x) bubble->SetAnchoredPosition({x, at.y});
}

}  // namespace df
