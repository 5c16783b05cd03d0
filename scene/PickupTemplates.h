// The pickups' object templates: "Prefab/Coin", "Prefab/DiamondDrop", "Prefab/diamondInSpace" and
// "Prefab/GetMineralValueText", with their sprites, the coin's own position and the label colours;
// also the "pickups" section of the state dump.
#pragma once

namespace df {

void RegisterPickupTemplates();

}  // namespace df
