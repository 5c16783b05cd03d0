// The game's state, which every layer asks before it acts. GameManager (flow) owns and changes it;
// the layers below flow read it here.
#pragma once
#include <cstdint>

namespace df {

enum class GameState : int32_t { inSpace = 0, playing = 1, gameOver = 2, updateTest = 3 };

// The state of the scene's GameManager; a scene without one is in none of the states.
struct CurrentGameState {
    static inline const GameState* owner = nullptr;  // the GameManager's thisGameState, set at its Awake

    static bool Is(GameState state) { return owner && *owner == state; }
    static bool IsNot(GameState state) { return owner && *owner != state; }
};

}  // namespace df
