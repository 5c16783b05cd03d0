#pragma once
namespace df {
class Scene;
void InstallEngineModules(Scene& scene);
}  // namespace df
