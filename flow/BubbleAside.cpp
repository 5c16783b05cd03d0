/*
 * Places each bubble every frame at the position remembered in Start plus the current offsets.
 * Because offsets are added to that resting place and not to the present one, they never pile up,
 * and a bubble returns exactly when they end.
 */
#include "flow/BubbleAside.h"

#include "engine/ui/RectTransform.h"
#include "flow/LaunchButton.h"
#include "upgrades/UpgradeTreeManager.h"

namespace df {
namespace {

void Place(RectTransform* rect, Vec2 at) {
    // An unmoved bubble is not set again.
    if (rect && rect->anchoredPosition() != at) rect->SetAnchoredPosition(at);
}

}  // namespace

void BubbleAside::Start() {
    if (bubble) restAssistant_ = bubble->anchoredPosition();
    if (commander) restCommander_ = commander->anchoredPosition();
}

void BubbleAside::FrameUpdate() {
    const UpgradeTreeManager* tree = UpgradeTreeManager::instance;
    const bool treeOpen = tree && tree->thisUpgradeTreeManagerEnum == UpgradeTreeManager::UpgradeTreeManagerEnum::Show;
    const bool launchUp = LaunchButton::instance && LaunchButton::instance->scaling;
    const Vec2 lift{0, launchUp ? launchLift : 0};
    Place(bubble, restAssistant_ + lift + Vec2{treeOpen ? asideShift : 0, 0});
    Place(commander, restCommander_ + lift);
}

}  // namespace df
