// A battlefield with no weapons: the round begins at once, at the first boss wave so that every
// spawn pattern shows, and the monsters come until the base falls. Used to watch the waves, for
// screenshots and for the end-to-end run of a lost round.
#pragma once

namespace df {
class Scene;
void BuildWavesScene(Scene& scene);
}  // namespace df
