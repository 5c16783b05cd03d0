// A look at the pickups and the relic row: coins fountaining out of a ring of dead monsters onto the
// base, sprayed diamonds lying on the ground, delivery labels, and a few relics on the display.
#pragma once

namespace df {

class Scene;

void BuildPickupsScene(Scene& scene);

}  // namespace df
