// One of the two mines the robots walk to; each publishes itself by its kind when created.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace df {

class Mine : public Component {
public:
    enum class MineType : int32_t { Diamond = 0, Gold = 1 };

    static inline Mine* goleMine = nullptr;
    static inline Mine* diamondMine = nullptr;

    MineType thisMineType = MineType::Gold;

    void Awake() override;
    void OnDestroy() override;

private:
    Mine*& Slot() const { return thisMineType == MineType::Gold ? goleMine : diamondMine; }
};

}  // namespace df
