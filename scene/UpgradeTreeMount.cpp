/*
 * Hangs the tree's root on the main camera once, then repositions the left edge each frame as zoom
 * or aspect changes.
 */
#include "scene/UpgradeTreeMount.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace df {

void UpgradeTreeMount::Start() {
    Camera* camera = Camera::main();
    if (!camera || transform().parent()) return;
    transform().SetParent(&camera->transform(), false);
    transform().SetLocalPosition({0, 0, depth});
    transform().SetLocalRotation(Quat::identity());
}

void UpgradeTreeMount::LateUpdate() {
    const Camera* camera = Camera::main();
    const float scale = transform().localScale().y;
    if (!camera || !leftEdge || scale <= 0) return;
    // Dividing undoes the root's scale: size 5 at scale 0.5 gives 10, so at aspect 1.6 the edge
    // sits at x = -16.
    const float halfHeight = camera->orthographicSize / scale;  // in the tree's own units
    leftEdge->SetLocalPosition({-halfHeight * camera->aspect(), 0, 0});
}

}  // namespace df
