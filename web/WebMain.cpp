// The browser build's entry: the saves come from the browser's storage first, then the game starts
// in the page's canvas and the page's frame callback drives it.
#include <emscripten.h>

#include <chrono>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScreenPoint.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StateDump.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "scene/Scenes.h"

namespace {
// Where web/pre.js mounts the browser's persistent storage, and where the page's data puts the assets.
constexpr const char* kSaveFolder = "/deepfield";
constexpr const char* kAssetsFolder = "/assets";
constexpr const char* kScene = "main";

// Lives as long as the page: the frame callback uses it after main has returned.
df::Backend* backend = nullptr;

// The engine's part of the state dump, as a headless run gives it less what only a script run knows.
nlohmann::json EngineSection() {
    using namespace df;
    Scene* scene = SceneManager::activeScene();
    return {{"scene", SceneManager::activeSceneName()},
            {"frames", Time::frameCount},
            {"time", Time::time()},
            {"unscaledTime", Time::unscaledTime()},
            {"timeScale", Time::timeScale},
            {"objects", scene ? scene->objectCount() : 0},
            {"routines", scene ? scene->runningRoutines() : 0},
            {"tweens", Tween::ActiveCount()}};
}

void Start() {
    using namespace df;
    Random::InitState(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    Application::SetPersistentDataPath(kSaveFolder);
    Application::systemLanguage = emscripten_run_script_string("navigator.language || ''");
    Application::onDataWritten = [] { EM_ASM(Module.deepfieldPersist()); };
    StateDump::Register("engine", EngineSection);
    Resources::SetRoot(kAssetsFolder);
    RegisterScenes();
    backend = new Backend;
    if (!backend->Open({}) || !SceneManager::LoadNow(kScene)) {
        LogError("the game could not start");
        EM_ASM(Module.deepfieldFailed && Module.deepfieldFailed());
        return;
    }
    backend->Run();
}
}  // namespace

// Called by web/pre.js once the saves are in place.
extern "C" EMSCRIPTEN_KEEPALIVE void deepfield_start() { Start(); }

// The same JSON as --dump-state, for the page's test hook; valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* deepfield_state() {
    static std::string json;
    json = df::StateDump::Collect().dump();
    return json.c_str();
}

// Where the named active object takes a click, as "x y" fractions of the game view from its top-left,
// for the browser test's clicks; empty when there is no such object.
extern "C" EMSCRIPTEN_KEEPALIVE const char* deepfield_point_of(const char* name) {
    using namespace df;
    static std::string point;
    point.clear();
    GameObject* target = SceneManager::activeScene() ? SceneManager::activeScene()->Find(name) : nullptr;
    if (const auto at = target ? ScreenPoint::Of(*target) : std::nullopt)
        point = std::to_string(at->x / float(Screen::width)) + " " + std::to_string(1.0f - at->y / float(Screen::height));
    return point.c_str();
}

int main() {
    EM_ASM(Module.deepfieldMountSaves());
    return 0;
}
