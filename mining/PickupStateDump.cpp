/*
 * Registers a callback that counts the pickups in the current scene when it runs and adds the
 * running total of collected coins.
 */
#include "mining/PickupStateDump.h"

#include "engine/core/Scene.h"
#include "engine/platform/StateDump.h"
#include "mining/Coin.h"
#include "mining/DiamondInSpace.h"
#include "waves/DiamondDrop.h"

namespace df {

void RegisterPickupStateDump() {
    StateDump::Register("pickups", [] {
        Scene* scene = Scene::current();
        // With no scene the whole section is null, the coin total included.
        if (!scene) return nlohmann::json();
        return nlohmann::json{{"coinsCollected", Coin::collectedCount},
                              {"coinsFlying", scene->FindObjectsOfType<Coin>().size()},
                              {"diamondDrops", scene->FindObjectsOfType<DiamondDrop>().size()},
                              {"diamondsInSpace", scene->FindObjectsOfType<DiamondInSpace>().size()}};
    });
}

}  // namespace df
