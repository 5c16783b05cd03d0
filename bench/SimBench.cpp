// `deepfield sim --policy planner --until setSail --seed 1`: game seconds at x1 per processor
// second. It changes process-wide state, so it runs once, in a process of its own (tools/bench).
#include <benchmark/benchmark.h>

#include <ctime>

#include "app/SimRun.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "scene/Scenes.h"
#include "tests/TestAssets.h"

namespace df {
namespace {

void BM_SimToSetSail(benchmark::State& state) {
    LogBuffer::SetEcho(false);
    for (auto _ : state) {
        CommandLine options;
        options.simulate = true;
        options.seed = 1;
        options.sim.policy = "planner";
        options.sim.until = "setSail";
        Random::InitState(options.seed);
        Resources::SetRoot(TestAssetsDir());
        RegisterScenes();
        const std::clock_t cpu = std::clock();
        int exitCode = 0;
        const std::optional<SimResult> result = Simulate(options, exitCode);
        const double seconds = double(std::clock() - cpu) / CLOCKS_PER_SEC;
        if (!result) {
            state.SkipWithError("the simulation did not start");
            break;
        }
        state.counters["gameHours"] = result->gameSeconds / 3600;
        state.counters["xRealTime"] = result->gameSeconds / seconds;
        state.counters["setSail"] = result->setSail;
        SceneManager::Unload();
    }
    LogBuffer::SetEcho(true);
}
BENCHMARK(BM_SimToSetSail)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace df
