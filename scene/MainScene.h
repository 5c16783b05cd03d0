// The game's scene: the managers with their references, the interface, and the templates they spawn.
#pragma once

namespace df {

class Scene;

void BuildMainScene(Scene& scene);

}  // namespace df
