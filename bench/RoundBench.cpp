// Speed of headless play of the main scene against real time: a whole round from a first start
// (the opening, the launch, waves fought until the base falls), and an hour on the clock, most of it
// the idle screen after the round. Process-wide state (registry levels, history flags) stays changed
// afterwards, so each runs once, in a process of its own: tools/bench does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "bench/HeadlessGame.h"
#include "flow/GameManager.h"
#include "waves/MonsterManager.h"

namespace df::bench {
namespace {

constexpr float kMaxSeconds = 1800;  // a round that never ends stops here
constexpr float kHourSeconds = 3600;

bool RoundOver() {
    const GameManager* game = GameManager::instance;
    const MonsterManager* waves = MonsterManager::instance;
    return (game && game->thisGameState == GameManager::GameState::gameOver) || (waves && waves->roundIndex > 1);
}

// Processor and wall seconds of a piece of play.
struct Clocks {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();
    double CpuSeconds() const { return double(std::clock() - cpu) / CLOCKS_PER_SEC; }
    double WallSeconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(); }
};

void BM_HeadlessRound(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessGame game(OpeningScript(int(state.range(0))));
        if (!game.ready()) {
            state.SkipWithError("the main scene cannot be built");
            break;
        }
        const Clocks clocks;
        game.PlayUntil(RoundOver, kMaxSeconds);
        // Against the processor time spent, so a busy machine does not lower the figure.
        // Per game second: at x4 a real second plays four.
        state.counters["gameSeconds"] = Time::time();
        state.counters["xRealTime"] = Time::time() / clocks.CpuSeconds();
        state.counters["xWallTime"] = Time::time() / clocks.WallSeconds();
        state.counters["wave"] = MonsterManager::instance ? MonsterManager::instance->globalWaveNumber() : 0;
    }
}
BENCHMARK(BM_HeadlessRound)->ArgName("speed")->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

// `deepfield --headless --seconds 3600` after a launch at x4: seconds on the clock per processor second.
void BM_HeadlessHour(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessGame game(OpeningScript(4));
        if (!game.ready()) {
            state.SkipWithError("the main scene cannot be built");
            break;
        }
        const Clocks clocks;
        game.PlayUntil([] { return false; }, kHourSeconds);
        const double seconds = TicksToSeconds(Time::frameTicks);
        state.counters["gameSeconds"] = Time::time();
        state.counters["xRealTime"] = seconds / clocks.CpuSeconds();
        state.counters["xWallTime"] = seconds / clocks.WallSeconds();
    }
}
BENCHMARK(BM_HeadlessHour)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace df::bench
