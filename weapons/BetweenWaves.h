// Whether the wave director is in the pause between waves, when most weapons hold their fire.
#pragma once
#include "waves/MonsterManager.h"

namespace df {

inline bool BetweenWaves() {
    return MonsterManager::instance && MonsterManager::instance->thisGameState == MonsterManager::GameState::MiningTime;
}

}  // namespace df
