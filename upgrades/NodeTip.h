// Shows the tip of the upgrade node under the pointer (on a touch screen, under the finger), beside
// the pointer and inside the screen. Nodes are world objects, so the tip asks the click areas.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace df {

class RectTransform;
class Text;

class NodeTip : public Component {
public:
    static constexpr float kPointerGap = 36;  // canvas units between the pointer and the tip

    Ref<GameObject> tip;  // a child of this object, which covers the screen; kept inactive until shown
    Text* label = nullptr;

    // Once a display frame, as it is only seen; while the tree is hidden at scale 0 no node can be
    // under the pointer, so nothing is searched.
    void FrameUpdate() override;

private:
    void Place(RectTransform& tipRect);
};

}  // namespace df
