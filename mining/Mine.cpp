/*
 * Publishes a mine under its kind and withdraws it on destruction, unless another mine holds the
 * slot by then.
 */
#include "mining/Mine.h"

namespace df {

void Mine::Awake() { Slot() = this; }

void Mine::OnDestroy() {
    if (Slot() == this) Slot() = nullptr;
}

}  // namespace df
