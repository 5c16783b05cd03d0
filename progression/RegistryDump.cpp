/*
 * Hands the state dump a callback named "registry" that reads DataManager's static members each
 * time it runs, so it captures nothing and holds no snapshot.
 */
#include "progression/RegistryDump.h"

#include <string>

#include "engine/platform/StateDump.h"
#include "progression/DataManager.h"

namespace df {

void RegisterRegistryDump() {
    StateDump::Register("registry", [] {
        // Starts as an object so that an empty key list dumps as {} and not null.
        nlohmann::json stats = nlohmann::json::object();
        for (std::string_view key : DataManager::StatKeys())
            stats[std::string(key)] = {{"level", DataManager::getLevelByString(key)},
                                       {"unlocked", DataManager::getWeaponUnlockedStateByString(key)}};
        return nlohmann::json{{"stats", stats},
                              {"motherShipDiamondCount", DataManager::motherShipDiamondCount},
                              {"diamondsInventoryCount", DataManager::diamondsInventoryCount},
                              {"gunRangeValueCurrent", DataManager::gunRangeValueCurrent()}};
    });
}

}  // namespace df
