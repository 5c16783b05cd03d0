// The stat registry's section of the state dump: every stat key's level and unlock state, and
// the saved diamond counts.
#pragma once

namespace df {
void RegisterRegistryDump();
}  // namespace df
