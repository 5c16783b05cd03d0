// Speed of a whole headless round of the main scene against real time: a first start with the
// default content, through the opening and the launch, waves fought until the base falls.
// Process-wide state (registry levels, history flags) stays changed afterwards, so run it once, in
// a process of its own: tools/bench does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/render/WorldRenderer.h"
#include "engine/resources/Resources.h"
#include "flow/GameManager.h"
#include "scene/Scenes.h"
#include "tests/TestAssets.h"
#include "waves/MonsterManager.h"

namespace df {
namespace {

constexpr float kFrameStep = 0.02f;    // as the headless run steps
constexpr float kMaxSeconds = 1800;    // a round that never ends stops here
constexpr uint64_t kSeed = 1;

// The player's part of a first start: taps through the opening lines, launches the ship and sets
// the game speed (Tab once for x2, twice for x4).
std::string OpeningScript(int speed) {
    std::string script;
    for (int t = 4; t <= 16; ++t) script += std::to_string(t) + " point 960 540\n";
    script += "20 click ShipGoButton\n";
    if (speed >= 2) script += "20.5 key Tab\n";
    if (speed >= 4) script += "20.6 key Tab\n";
    return script;
}

bool RoundOver() {
    const GameManager* game = GameManager::instance;
    const MonsterManager* waves = MonsterManager::instance;
    return (game && game->thisGameState == GameManager::GameState::gameOver) || (waves && waves->roundIndex > 1);
}

void BM_HeadlessRound(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("deepfield-bench-" + std::to_string(::getpid()));
    LogBuffer::SetEcho(false);
    for (auto _ : state) {
        fs::remove_all(data);
        Application::SetPersistentDataPath(data.string());
        Random::InitState(kSeed);
        Resources::SetRoot(TestAssetsDir());
        RegisterScenes();
        AudioDevice::Install(std::make_unique<NullAudioDevice>());
        Graphics::enabled = false;
        std::optional<InputScript> script = InputScript::Parse(OpeningScript(int(state.range(0))));
        if (!script || !SceneManager::LoadNow("main")) {
            state.SkipWithError("the main scene cannot be built");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        script->FeedEachStep();
        while (TicksToSeconds(Time::frameTicks) < kMaxSeconds && !RoundOver()) SceneManager::Tick(kFrameStep);
        Input::SetFeeder(nullptr);
        const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Against the processor time spent, so a busy machine does not lower the figure.
        // Per game second: at x4 a real second plays four.
        state.counters["gameSeconds"] = Time::time();
        state.counters["xRealTime"] = Time::time() / cpu;
        state.counters["xWallTime"] = Time::time() / wall;
        state.counters["wave"] = MonsterManager::instance ? MonsterManager::instance->globalWaveNumber() : 0;
        SceneManager::Unload();
    }
    fs::remove_all(data);
    Graphics::enabled = true;
    LogBuffer::SetEcho(true);
}
BENCHMARK(BM_HeadlessRound)->ArgName("speed")->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace df
