#include "engine/core/EngineModules.h"

#include "engine/core/Scene.h"

namespace df {
void InstallEngineModules(Scene&) {}
}  // namespace df
