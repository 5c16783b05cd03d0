// The deepfield executable: plays the game in a window, or runs it headless.
#include <chrono>
#include <csignal>

#include "app/AssetsFolder.h"
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/SimRun.h"
#include "app/WindowedRun.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "scene/AssetCheck.h"
#include "scene/Scenes.h"

int main(int argc, char** argv) {
    using namespace df;
    int exitCode = 0;
    const auto options = ParseCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;

    // A file-size limit makes a save fail with its log line instead of killing the game mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    Random::InitState(options->seedGiven ? options->seed
                                         : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (!options->dataDir.empty()) Application::SetPersistentDataPath(options->dataDir);
    Application::developerMode = options->dev;
    Application::systemLanguage = Application::LocaleLanguage();  // what a first start speaks
    Application::platform = options->platform == "android" ? RuntimePlatform::android : RuntimePlatform::desktop;
    const auto assets = FindAssetsFolder(ExecutablePath(argv[0]), options->assets);
    if (!assets) return 2;
    Resources::SetRoot(*assets);
    if (const std::string problem = FirstAssetProblem(); !problem.empty()) {
        LogErrorf("the game's data is damaged: {}", problem);
        return 2;
    }
    RegisterScenes();
    if (!SceneManager::Has(options->scene)) {
        LogErrorf("no scene \"{}\"", options->scene);
        return 2;
    }

    if (options->simulate) return RunSim(*options);  // it claims its own folder
    if (!DataFolder::ClaimFolderOrSayWhy()) return 1;
    if (options->headless) return RunHeadless(*options);
    return RunWithBackend(*options);
}
