// The weapons' battlefield with the mines and robots: the gun clears the waves and the robots
// work the pauses between them, with a few robots of each kind from the start.
// Used to watch the robots, for screenshots, and for the end-to-end run of mining.
#pragma once

namespace df {
class Scene;
void BuildMiningScene(Scene& scene);
}  // namespace df
