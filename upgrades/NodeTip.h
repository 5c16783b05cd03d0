// Shows the tip of the upgrade node under the pointer (on a touch screen, under a finger held still
// on it for a long press), beside the node and inside the screen. Nodes are world objects, so the
// tip asks the click areas.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace df {

class ContainerBase;
class RectTransform;
class Text;

class NodeTip : public Component {
public:
    static constexpr float kPointerGap = 36;  // canvas units between the pointer and the tip

    static inline NodeTip* instance = nullptr;

    Ref<GameObject> tip;  // a child of this object, which covers the screen; kept inactive until shown
    Text* label = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    // The tip's text while it is shown, else null.
    const std::string* ShownText() const;

    // Once a display frame, as it is only seen; while the tree is hidden at scale 0 no node can be
    // under the pointer, so nothing is searched.
    void FrameUpdate() override;

private:
    void Place(RectTransform& tipRect, const ContainerBase& node);
};

}  // namespace df
