/*
 * Maps names to builder functions and keeps at most one live scene, in state shared by the static
 * methods. A load request only records a name, which Tick acts on after the scene's frame, so code
 * running inside that frame can ask for its own scene's replacement.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/platform/Log.h"

namespace df {
namespace {
std::map<std::string, SceneManager::Builder> builders;
std::unique_ptr<Scene> active;
std::string activeName;
std::string pending;
}  // namespace

void SceneManager::Register(std::string name, Builder build) { builders[std::move(name)] = std::move(build); }
bool SceneManager::Has(const std::string& name) { return builders.count(name) > 0; }
// The last request wins: "A" then "B" in one frame builds only B.
void SceneManager::LoadScene(std::string name) { pending = std::move(name); }
const std::string& SceneManager::activeSceneName() { return activeName; }
Scene* SceneManager::activeScene() { return active.get(); }

bool SceneManager::LoadNow(const std::string& name) {
    auto found = builders.find(name);
    // Checked before the reset, so an unknown name leaves the running scene untouched.
    if (found == builders.end()) {
        LogErrorf("no scene \"{}\"", name);
        return false;
    }
    active.reset();  // the old scene's objects all go before the new ones are made
    active = std::make_unique<Scene>();
    activeName = name;
    Scene::BuildScope build(*active);
    found->second(*active);
    return true;
}

void SceneManager::Tick(float realSeconds, const std::function<void()>& render) {
    if (!active) return;
    active->Tick(realSeconds, render);
    ApplyPendingLoad();
}

bool SceneManager::ApplyPendingLoad() {
    if (pending.empty()) return false;
    // Emptied before building, so a LoadScene call made by the builder or an Awake stays pending
    // for the next frame.
    const std::string name = std::exchange(pending, {});
    return LoadNow(name);
}

void SceneManager::Unload() {
    active.reset();
    activeName.clear();
    pending.clear();
}

}  // namespace df
