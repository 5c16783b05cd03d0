// The tab beside the tree's root column that opens and closes the tree.
#pragma once
#include "engine/core/Component.h"

namespace df {

class UpdateRootShowHideButton : public Component {
public:
    void OnMouseUp() override;
};

}  // namespace df
