// Cost of the frame loop and of type queries as the scene fills.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"

namespace df {
namespace {

// Does next to nothing in Update, so the measured time is mostly the engine's cost of reaching
// each component.
struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};
struct Stepper : Component {
    float distance = 0;
    void FixedUpdate() override { distance += 0.02f; }
};
// Has no state or callbacks; it is there to be searched for by type.
struct Rare : Component {};

// Gives each object one component and runs the first tick here, outside the timed loops.
template <typename T>
void Fill(Scene& scene, int count) {
    for (int i = 0; i < count; ++i) scene.CreateGameObject("o")->AddComponent<T>();
    scene.Tick(Time::fixedDeltaTime);  // every Start runs in the first tick
}

void BM_FrameWithTrivialUpdates(benchmark::State& state) {
    // Time is shared by the whole process, so each benchmark resets it before making its scene.
    Time::Reset();
    Scene scene;
    Fill<Spinner>(scene, int(state.range(0)));
    for (auto _ : state) scene.Tick(1.0f / 60.0f);
    // An item is one object in one frame: 1000 objects over 500 iterations make 500,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithTrivialUpdates)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepWithTrivialFixedUpdates(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    Fill<Stepper>(scene, int(state.range(0)));
    for (auto _ : state) scene.Tick(0.02f);  // exactly one physics step a frame
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStepWithTrivialFixedUpdates)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_FindObjectsOfTypeOneInTen(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    for (int i = 0; i < 10000; ++i) {
        GameObject* object = scene.CreateGameObject("o");
        // Indices 0, 10, 20 and so on up to 9990 get a Rare: 1000 of the 10,000 objects.
        if (i % 10 == 0)
            object->AddComponent<Rare>();
        else
            object->AddComponent<Spinner>();
    }
    std::vector<Rare*> found;
    for (auto _ : state) {
        scene.FindObjectsOfType(found);
        // Counts as a use of the result, so the compiler can't drop the query.
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = double(found.size());
}
BENCHMARK(BM_FindObjectsOfTypeOneInTen)->Unit(benchmark::kMicrosecond);

void BM_SpawnAndDestroy(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            GameObject* object = scene.CreateGameObject("short");
            object->AddComponent<Spinner>();
            Destroy(object);
        }
        // Timed along with the spawns, so work the scene puts off until a tick is included. One
        // iteration covers 100 objects.
        scene.Tick(0.02f);
    }
}
BENCHMARK(BM_SpawnAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace df

BENCHMARK_MAIN();
