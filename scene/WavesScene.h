// A battlefield with no weapons: the round begins at once and the waves come until the base falls.
// Used to watch the waves, for screenshots, for the end-to-end run of a lost round, and as the
// ground the weapons scene builds on.
#pragma once

namespace df {
class Scene;
void BuildWavesScene(Scene& scene);
// The camera over the battlefield and the planet ground, for the test scenes.
void BuildBattlefieldView(Scene& scene);
}  // namespace df
