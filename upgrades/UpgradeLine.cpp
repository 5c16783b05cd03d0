#include "upgrades/UpgradeLine.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "upgrades/ContainerBase.h"
#include "upgrades/UpgradeTreeManager.h"

namespace df {

float UpgradeLine::HalfWidthHere(const ContainerBase& of, const Mat4& toHere) {
    if (!of.nodeSprite) return 0;
    const Transform& t = of.transform();
    const Vec3 edge = t.TransformPoint({of.nodeSprite->size().x * 0.5f, 0, 0});
    return (toHere.MultiplyPoint(edge) - toHere.MultiplyPoint(t.position())).magnitude();
}

void UpgradeLine::FrameUpdate() {
    if (!node || !node->rootContainerBase || !line || !Graphics::enabled) return;  // only seen
    // The tree hidden at scale 0 shows no line; the first frame it shows again puts each in place.
    const float scale = transform().lossyScale().x;
    if (scale == 0) return;
    const ContainerBase& parent = *node->rootContainerBase;
    // Folded into its parent, or shrunk away with a space-only branch during a round.
    if (node->transform().localScale().x < kShownScale || parent.transform().localScale().x < kShownScale) {
        line->SetPositionCount(0);
        return;
    }
    if (depth_ == 0)
        for (const ContainerBase* up = node; up && !up->isRoot; up = up->rootContainerBase) ++depth_;
    // One inversion a frame: the tree rides in front of the camera, so it moves every frame.
    const Mat4 toHere = transform().worldToLocalMatrix();
    const Vec3 child = toHere.MultiplyPoint(node->transform().position());
    const Vec3 from = toHere.MultiplyPoint(parent.transform().position());
    const float childLeft = child.x - HalfWidthHere(*node, toHere);
    const float parentEdge =
        parent.isRoot ? from.x + HalfWidthHere(parent, toHere) : from.x - HalfWidthHere(parent, toHere);
    const float lane = childLeft - laneStep * float(UpgradeTreeManager::kUnfoldDepth + 1 - depth_);
    line->SetPositions({{parentEdge, from.y, 0}, {lane, from.y, 0}, {lane, child.y, 0}, {childLeft, child.y, 0}});
    line->widthMultiplier = scale;
}

}  // namespace df
