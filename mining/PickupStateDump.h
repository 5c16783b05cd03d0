// The "pickups" section of the state dump: coins paid out so far and the pickups alive.
#pragma once

namespace df {

void RegisterPickupStateDump();

}  // namespace df
