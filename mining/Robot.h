// A mining robot; walking, mining and delivering come later.
#pragma once
#include "engine/core/Component.h"

namespace df {

class Robot : public Component {
public:
    void BackToBaseFast() {}
};

}  // namespace df
