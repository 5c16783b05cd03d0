#include "upgrades/NodeTip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/ClickArea.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "upgrades/ContainerBase.h"
#include "upgrades/NodeTipText.h"
#include "upgrades/UpgradeTreeManager.h"

namespace df {
namespace {

bool TreeHidden() {
    const UpgradeTreeManager* tree = UpgradeTreeManager::instance;
    return tree && tree->transform().lossyScale().x == 0;
}

ContainerBase* NodeUnderPointer(Scene& scene) {
    if (TreeHidden()) return nullptr;  // every node is shrunk away with it: none takes the pointer
    if (EventSystem::IsPointerOverUI()) return nullptr;  // a panel over the tree hides what is behind it
    const Vec3 pointer = Input::mousePosition();
    Collider2D* area = ClickAreas::Under(scene, {pointer.x, pointer.y});
    auto* node = area ? area->GetComponent<ContainerBase>() : nullptr;
    return node && node->showing && !node->isRoot ? node : nullptr;
}

}  // namespace

const std::string* NodeTip::ShownText() const {
    const GameObject* object = tip;
    return object && label && object->activeSelf() ? &label->text : nullptr;
}

void NodeTip::FrameUpdate() {
    GameObject* object = tip;
    if (!object || !label || !Graphics::enabled) return;  // a tip is only seen: a run that draws nothing skips it
    ContainerBase* node = NodeUnderPointer(scene());
    // On a touch screen the tip is a gesture of its own: under a press it waits for a long one.
    if (node && node->pressed() && !node->LongPressed()) node = nullptr;
    if (!node) {
        if (object->activeSelf()) object->SetActive(false);
        return;
    }
    const UpgradeTreeManager* controller = UpgradeTreeManager::instance;
    const bool diamonds = controller && controller->thisUpdateType == UpgradeTreeManager::UpdateType::permanent;
    std::string text = NodeTipText::For(*node, diamonds);
    if (label->text != text) label->text = std::move(text);
    if (!object->activeSelf()) {
        object->transform().SetAsLastSibling();
        object->SetActive(true);
    }
    Place(RectTransform::Of(*object), *node);
}

namespace {
// The node's right edge on the screen, so the tip leaves the node it describes in sight.
Vec2 RightEdgeOnScreen(const ContainerBase& node, Vec2 pointer) {
    const Camera* camera = Camera::main();
    const auto* box = node.GetComponent<BoxCollider2D>();
    if (!camera || !box) return pointer;
    const Vec3 edge = node.transform().TransformPoint({box->offset.x + box->size.x * 0.5f, box->offset.y, 0});
    const Vec3 screen = camera->WorldToScreenPoint(edge);
    return {std::max(screen.x, pointer.x), pointer.y};
}
}  // namespace

// Right of the node (and of the pointer), or left of the pointer near the right edge; never past
// the top or bottom.
void NodeTip::Place(RectTransform& tipRect, const ContainerBase& node) {
    RectTransform& area = RectTransform::Of(gameObject());
    const Vec3 pointer = Input::mousePosition();
    Vec2 local, edge;
    if (!area.ScreenPointToLocal({pointer.x, pointer.y}, local)) return;
    if (!area.ScreenPointToLocal(RightEdgeOnScreen(node, {pointer.x, pointer.y}), edge)) edge = local;
    const RectF bounds = area.rect();
    const Vec2 size = tipRect.rect().width > 0 ? Vec2{tipRect.rect().width, tipRect.rect().height} : Vec2{};
    float x = edge.x + kPointerGap + size.x * 0.5f;
    if (x + size.x * 0.5f > bounds.x + bounds.width) x = local.x - kPointerGap - size.x * 0.5f;
    const float y = std::clamp(local.y, bounds.y + size.y * 0.5f, bounds.y + bounds.height - size.y * 0.5f);
    tipRect.SetAnchoredPosition({x, y});
}

}  // namespace df
