// The deepfield executable: plays the game in a window, or runs it headless.
#include <chrono>

#include "app/AssetsFolder.h"
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/SimRun.h"
#include "app/WindowedRun.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "scene/Scenes.h"

int main(int argc, char** argv) {
    using namespace df;
    int exitCode = 0;
    const auto options = ParseCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;

    Random::InitState(options->seedGiven ? options->seed
                                         : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (!options->dataDir.empty()) Application::SetPersistentDataPath(options->dataDir);
    Application::platform = options->platform == "android" ? RuntimePlatform::android : RuntimePlatform::desktop;
    const auto assets = FindAssetsFolder(ExecutablePath(argv[0]), options->assets);
    if (!assets) return 2;
    Resources::SetRoot(*assets);
    RegisterScenes();
    if (!SceneManager::Has(options->scene)) {
        LogErrorf("no scene \"{}\"", options->scene);
        return 2;
    }

    if (options->simulate) return RunSim(*options);
    if (options->headless) return RunHeadless(*options);
    return RunWithBackend(*options);
}
