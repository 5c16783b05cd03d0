// The confirmation dialog for wiping all saved data: progress, diamonds, history, options and a
// kept round go, then the scene starts afresh from the wiped files.
#pragma once
#include "engine/core/Component.h"

namespace df {

class EmptyDataPanel : public Component {
public:
    void EmptyDataButtonClick();
    void CancelDataButtonClick();
};

}  // namespace df
