// Every effect of the game laid out on the planet ground and spawned again every few seconds, to look at
// them on screen (`--scene effects`).
#pragma once

namespace df {

class Scene;

void BuildEffectsScene(Scene& scene);

}  // namespace df
