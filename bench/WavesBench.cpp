// Cost of the waves as the battlefield fills: one physics step with N monsters walking in (with
// their life bars and the wave director), and each monster query over N monsters.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/render/WorldRenderer.h"
#include "engine/resources/Resources.h"
#include "scene/WaveObjects.h"
#include "tests/TestAssets.h"
#include "waves/MonsterManager.h"

namespace df {
namespace {

// A battlefield with the wave objects and N mites on a ring between the given radii.
struct Field {
    Scene scene;
    explicit Field(int monsters, float innerRadius, float outerRadius) {
        Time::Reset();
        Random::InitState(5);
        Graphics::enabled = false;
        Resources::SetRoot(TestAssetsDir());
        BuildWaveObjects(scene);
        const Template* mite = Resources::LoadTemplate("Monsters/mite");
        for (int i = 0; i < monsters; ++i) {
            const float angle = Random::Range(0.0f, 2 * Mathf::PI);
            const float radius = Random::Range(innerRadius, outerRadius);
            Instantiate(mite, {std::cos(angle) * radius, 0, std::sin(angle) * radius}, Quat::identity());
        }
        scene.Tick(Time::fixedDeltaTime);  // every Start runs in the first tick
    }
    ~Field() { Graphics::enabled = true; }
};

void BM_PhysicsStepWalkingMonsters(benchmark::State& state) {
    Field field(int(state.range(0)), 2000, 3000);  // far enough out to walk for the whole run
    for (auto _ : state) field.scene.Tick(0.02f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["stepsPerFrame"] = double(field.scene.ticksLastFrame());
}
BENCHMARK(BM_PhysicsStepWalkingMonsters)->Arg(100)->Arg(1000)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Queries over monsters spread from the base out to twice the gun range: about a quarter in view.
template <typename Query>
void RunQuery(benchmark::State& state, Query query) {
    Field field(int(state.range(0)), 0.5f, 8);
    for (auto _ : state) benchmark::DoNotOptimize(query());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_MonstersInView(benchmark::State& state) {
    RunQuery(state, [] { return MonsterManager::monstersInView()->size(); });
}
void BM_RandomMonster(benchmark::State& state) {
    RunQuery(state, [] { return MonsterManager::randomMonster(); });
}
void BM_ClosestMonster(benchmark::State& state) {
    RunQuery(state, [] { return MonsterManager::closestMonster({1, 0, 1}); });
}
void BM_MonstersInRangeAAndB(benchmark::State& state) {
    RunQuery(state, [] { return MonsterManager::monstersInRangeAAndB(1, 3).size(); });
}
void BM_RandomEnemiesList(benchmark::State& state) {
    RunQuery(state, [] { return MonsterManager::randomEnemiesList(5)->size(); });
}
BENCHMARK(BM_MonstersInView)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RandomMonster)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClosestMonster)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonstersInRangeAAndB)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RandomEnemiesList)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace df
