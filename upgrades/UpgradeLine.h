// The line from an upgrade node to its parent: an elbow left of the branch column, in a lane of
// its own for each depth, kept on the two nodes while they move, and gone while the node is folded.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Mat4.h"

namespace df {

class ContainerBase;
class LineRenderer;

class UpgradeLine : public Component {
public:
    static constexpr float kShownScale = 0.05f;  // below it a node counts as folded

    // Set by the builder.
    ContainerBase* node = nullptr;
    LineRenderer* line = nullptr;
    float laneStep = 0.15f;  // between the lanes of two depths, in the tree's units

    void FrameUpdate() override;  // shapes what is drawn: once a frame

private:
    // Half the node's sprite width, measured in this line's space (`toHere`: world to this line).
    static float HalfWidthHere(const ContainerBase& of, const Mat4& toHere);
    int depth_ = 0;
};

}  // namespace df
