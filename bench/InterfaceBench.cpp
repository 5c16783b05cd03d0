// What a frame costs on the screen the game rests on with nobody at the controls (the headless
// hour's screen: after a launch at x4, ten minutes on, the round over or a choice waiting, the tree
// hidden): nothing moves and the pointer does nothing. The interface's part is the pointer's
// routing, the frame updates of the controls and tree lines, and the layout; the whole frame adds
// the game's own steps. It plays a round first, so it runs in a process of its own (tools/bench).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "flow/GameManager.h"
#include "upgrades/UpgradeLine.h"

namespace df::bench {
namespace {

constexpr float kRestSeconds = 600;  // of real time: the first round at x4 has long come to rest

struct IdleScreen {
    HeadlessGame game{OpeningScript(4)};
    bool ready = false;
    IdleScreen() {
        if (!game.ready()) return;
        game.PlayUntil([] { return false; }, kRestSeconds);
        ready = GameManager::instance != nullptr;
    }
    Scene& scene() { return *SceneManager::activeScene(); }
};

// Played once a process: a second first start would find the first one's history. Ended at exit,
// before the audio device and the scene manager it was built on go.
IdleScreen& Idle() {
    static IdleScreen* idle = [] {
        auto* made = new IdleScreen;
        std::atexit([] { delete idle; });
        return made;
    }();
    return *idle;
}

template <typename T>
std::vector<T*> Active(Scene& scene) {
    std::vector<T*> found = scene.FindObjectsOfType<T>();
    std::erase_if(found, [](const T* c) { return !c->isActiveAndEnabled(); });
    return found;
}

void BM_IdleInterfaceFrame(benchmark::State& state) {
    IdleScreen& idle = Idle();
    if (!idle.ready) {
        state.SkipWithError("the main scene cannot be built");
        return;
    }
    Scene& scene = idle.scene();
    const std::vector<Selectable*> controls = Active<Selectable>(scene);
    const std::vector<UpgradeLine*> lines = Active<UpgradeLine>(scene);
    const UIInput still = UIInput::FromInput();
    Graphics::enabled = true;  // as in a window: what is only drawn runs too
    for (auto _ : state) {
        EventSystem::Process(scene, still);
        for (Selectable* control : controls) control->FrameUpdate();
        for (UpgradeLine* line : lines) line->FrameUpdate();
        LayoutUI(scene);
    }
    Graphics::enabled = false;
    state.counters["controls"] = double(controls.size());
    state.counters["treeLines"] = double(lines.size());
}
BENCHMARK(BM_IdleInterfaceFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
    IdleScreen& idle = Idle();
    if (!idle.ready) {
        state.SkipWithError("the main scene cannot be built");
        return;
    }
    for (auto _ : state) SceneManager::Tick(kFrameStep);
    state.counters["objects"] = double(idle.scene().objectCount());
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace df::bench
