// The scenes the executable can play, registered by name with the scene manager.
#pragma once

namespace df {
void RegisterScenes();
}  // namespace df
