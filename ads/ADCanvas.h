// The full-screen ad hooks; loading and showing ads come later.
#pragma once
#include "engine/core/Component.h"

namespace df {

class ADCanvas : public Component {
public:
    static inline ADCanvas* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace df
