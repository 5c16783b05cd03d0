// Test scene of a lost round's end: the report of made-up waves, then the game-over panel.
#pragma once

namespace df {

class Scene;

void BuildRoundEndScene(Scene& scene);

}  // namespace df
