#include "flow/SpaceRoot.h"

#include "flow/GameManager.h"

namespace df {

void SpaceRoot::ShipLunch() {
    if (GameManager::instance) GameManager::instance->ShipLunch();
}

void SpaceRoot::SkipBackAnimation() {
    if (GameManager::instance) GameManager::instance->ShipLunch();
}

}  // namespace df
