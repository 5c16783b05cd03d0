#include "app/SimRun.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include <unistd.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/Log.h"
#include "engine/render/WorldRenderer.h"
#include "engine/time/Time.h"
#include "progression/CoinsManager.h"
#include "progression/DataManager.h"
#include "sim/SimBot.h"
#include "sim/SimReport.h"

namespace df {
namespace {

double GameSeconds() { return double(Time::scaledTicks) / double(kTicksPerSecond); }

// Where the fresh folder goes: in memory when the system keeps a place there (the user's runtime
// folder, else the shared-memory one), so the saves made at every wave never touch a disk.
std::filesystem::path TemporaryRoot() {
    for (const char* candidate : {static_cast<const char*>(std::getenv("XDG_RUNTIME_DIR")), "/dev/shm"}) {
        std::error_code error;
        if (candidate && *candidate && std::filesystem::is_directory(candidate, error) && ::access(candidate, W_OK) == 0)
            return candidate;
    }
    return std::filesystem::temp_directory_path();
}

// Saves live in a folder of their own, so every simulation starts a new game: a fresh one that
// only this user can open, unless --data-dir names one.
struct SimDataFolder {
    std::filesystem::path path;
    bool temporary = false;

    explicit SimDataFolder(const CommandLine& options) {
        if (!options.dataDir.empty()) {
            path = options.dataDir;
            return;
        }
        std::string pattern = (TemporaryRoot() / "deepfield-sim-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            LogErrorf("sim: cannot make a folder for its saves: {}", std::strerror(errno));
            return;
        }
        path = pattern;
        temporary = true;
        Application::SetPersistentDataPath(path.string());
        SafeFile::SetDurable(false);  // thrown away at the end: no need to wait for the disk
    }
    ~SimDataFolder() {
        SafeFile::SetDurable(true);
        DataFolder::Release();
        std::error_code error;
        if (temporary) std::filesystem::remove_all(path, error);
    }
    bool Claim() const { return !path.empty() && DataFolder::ClaimFolderOrSayWhy(); }
};

bool Done(const SimOptions& sim, const SimBot& bot) {
    if (bot.setSail() || GameSeconds() >= sim.maxGameHours * 3600) return true;
    return sim.until == "runs" && int(bot.runs().size()) >= sim.runs && !bot.inRun();
}

}  // namespace

std::optional<SimResult> Simulate(const CommandLine& options, int& exitCode) {
    const SimOptions& sim = options.sim;
    exitCode = 2;
    auto policy = SimPolicy::Make(sim.policy);
    if (!policy) {
        LogErrorf("sim: no policy \"{}\" (greedy, planner)", sim.policy);
        return std::nullopt;
    }
    for (const std::string& key : sim.skip)
        if (DataManager::getPriceByString(key) == 0) LogWarningf("sim: --skip {}: no such stat key; nothing is skipped for it", key);
    const SimDataFolder data(options);
    if (!data.Claim()) {
        exitCode = 1;
        return std::nullopt;
    }
    AudioDevice::Install(std::make_unique<NullAudioDevice>());
    Graphics::enabled = false;
    if (!SceneManager::LoadNow("main")) return std::nullopt;

    SimBot bot(sim, std::move(policy));
    // The bot plays on gameplay steps, so the frame step changes only how often the loop comes round.
    Input::SetFeeder([&bot] { bot.Step(*SceneManager::activeScene()); });
    while (!Done(sim, bot) && !Application::quitRequested) {
        SceneManager::Tick(options.frameStep);
        if (auto* device = dynamic_cast<NullAudioDevice*>(&AudioDevice::current())) device->played.clear();
    }
    Input::SetFeeder(nullptr);
    bot.Observe();
    bot.EndOpenRun("budget");

    SimResult result;
    result.seed = options.seed;
    result.options = sim;
    result.runs = bot.runs();
    result.purchases = bot.purchases();
    result.setSail = bot.setSail();
    result.setSailSeconds = bot.setSailSeconds();
    result.gameSeconds = GameSeconds();
    if (CoinsManager::instance) result.diamondsInventory = CoinsManager::instance->diamondsInventoryCount;
    exitCode = 0;
    return result;
}

int RunSim(const CommandLine& options) {
    // Developer lines of a game of many hours would bury the summary.
    LogBuffer::SetEchoLevel(LogLevel::warning);
    const auto wallStart = std::chrono::steady_clock::now();
    int exitCode = 0;
    const std::optional<SimResult> result = Simulate(options, exitCode);
    if (!result) return exitCode;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::cout << fmt::format("sim: {} frames, {:.2f} h of game in {:.1f} s\n", Time::frameCount, result->gameSeconds / 3600, wall);
    std::cout << SimReport::Summary(*result) << std::flush;
    const bool written = SimReport::Write(options.sim.out, *result);
    SceneManager::Unload();
    return written ? 0 : 1;
}

}  // namespace df
