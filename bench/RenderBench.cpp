// Cost of the world's draw list as the battlefield fills, and of drawing it through SDL.
// The accelerated case needs a display (run under xvfb-run); without one it is skipped.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/resources/Resources.h"
#include "tests/TestAssets.h"

namespace df {
namespace {

const char* const kSprites[] = {"slime1", "slime2", "skitter1", "mite1", "brute1", "wisp1"};

// A battlefield camera over monsters standing on the ground around the base, facing the camera.
void Fill(Scene& scene, int count) {
    Random::InitState(11);
    Resources::SetRoot(TestAssetsDir());
    GameObject* cameraObject = scene.CreateGameObject("camera");
    cameraObject->transform().SetPosition({0, 9.5f, -15.4f});
    cameraObject->transform().SetEulerAngles({30, 0, 0});
    cameraObject->AddComponent<Camera>()->orthographicSize = 4;
    for (int i = 0; i < count; ++i) {
        GameObject* monster = scene.CreateGameObject("monster");
        const Vec2 p = Random::insideUnitCircle() * 7;
        monster->transform().SetPosition({p.x, 0, p.y});
        monster->transform().SetEulerAngles({30, 0, 0});
        auto* renderer = monster->AddComponent<SpriteRenderer>();
        renderer->sprite = Resources::LoadSprite(std::string("Sprite/monsters/") + kSprites[i % std::size(kSprites)]);
    }
    scene.Tick(Time::fixedDeltaTime);  // every Start runs in the first tick
}

void BM_BuildDrawList(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    Fill(scene, int(state.range(0)));
    WorldRenderer world;
    DrawList list;
    for (auto _ : state) {
        world.Build(scene, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["batches"] = double(list.batches.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildDrawList)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// One whole frame through the backend: tick, build, submit, present.
void BuildAndSubmit(benchmark::State& state, bool software) {
    LogBuffer::SetEcho(false);
    Backend backend;
    BackendOptions options;
    options.offscreen = options.software = software;
    options.vsync = false;
    options.audio = false;
    if (!backend.Open(options) || (!software && backend.rendererName() == "software")) {
        state.SkipWithError("no accelerated renderer here");
        return;
    }
    Time::Reset();
    Scene scene;
    Fill(scene, int(state.range(0)));
    backend.Frame(scene, 1.0f / 60);  // textures are rasterised on the first frame
    for (auto _ : state) backend.Frame(scene, 1.0f / 60);
    state.counters["draw calls"] = double(backend.drawCallsLastFrame());
    state.SetLabel(backend.rendererName());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_BuildAndSubmitSoftware(benchmark::State& state) { BuildAndSubmit(state, true); }
void BM_BuildAndSubmitAccelerated(benchmark::State& state) { BuildAndSubmit(state, false); }
BENCHMARK(BM_BuildAndSubmitSoftware)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndSubmitAccelerated)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace df
