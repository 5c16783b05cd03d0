// The template of the full-screen ad hooks, "Prefab/UI/ADCanvas", which the game state controller
// spawns in every scene that has one.
#pragma once

namespace df {
void RegisterAdCanvasTemplate();
}  // namespace df
