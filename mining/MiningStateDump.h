// The "mining" section of the state dump: the robots by kind and state, and what their deliveries
// brought into the wallet.
#pragma once

namespace df {
void RegisterMiningStateDump();
}  // namespace df
