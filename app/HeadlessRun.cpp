/*
 * Plays a scene in a plain loop of ticks until the given seconds are used up or a quit is
 * requested, with a script feeding the input and a null device taking the sounds. The state dump
 * is collected between the loop and the unload, through a section registered here.
 */
#include "app/HeadlessRun.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/StateDump.h"
#include "engine/render/WorldRenderer.h"
#include "engine/tween/Tween.h"

namespace df {
namespace {

void RegisterEngineSection(const InputScript& script, double wallSeconds) {
    // The callback holds the script by reference, so it must not be collected once the script is
    // gone; the wall time is copied.
    StateDump::Register("engine", [&script, wallSeconds] {
        Scene* scene = SceneManager::activeScene();
        nlohmann::json engine;
        engine["scene"] = SceneManager::activeSceneName();
        engine["frames"] = Time::frameCount;
        engine["time"] = Time::time();
        engine["unscaledTime"] = Time::unscaledTime();
        engine["timeScale"] = Time::timeScale;
        engine["objects"] = scene ? scene->objectCount() : 0;
        engine["routines"] = scene ? scene->runningRoutines() : 0;
        engine["tweens"] = Tween::ActiveCount();
        engine["scriptFinished"] = script.finished();
        engine["wallSeconds"] = wallSeconds;
        nlohmann::json clips = nlohmann::json::array();
        if (auto* device = dynamic_cast<NullAudioDevice*>(&AudioDevice::current()))
            for (const auto& played : device->played) clips.push_back(played.clip);
        engine["clipsPlayed"] = clips;
        return engine;
    });
}

}  // namespace

float TimedFrameSeconds(const CommandLine& options) {
    // Counts down from the ticks already played: 1 second at a frame step of 0.3 gives frames of
    // 0.3, 0.3, 0.3 and 0.1, then 0, which ends the caller's loop.
    const Ticks left = SecondsToTicks(options.seconds) - Time::frameTicks;
    return left > 0 ? TicksToSeconds(std::min(left, SecondsToTicks(options.frameStep))) : 0.0f;
}

int RunHeadless(const CommandLine& options) {
    // No script name means an empty script; only a named one that fails to load leaves this
    // without a value.
    auto script = options.script.empty() ? std::optional<InputScript>(InputScript{}) : InputScript::Load(options.script);
    if (!script) return 2;
    // Installed before the scene loads, so sounds played while it is built go to this device too.
    AudioDevice::Install(std::make_unique<NullAudioDevice>());
    Graphics::enabled = false;  // nothing is shown, so no draw list is built
    if (!SceneManager::LoadNow(options.scene)) return 2;
    const auto wallStart = std::chrono::steady_clock::now();
    script->FeedEachStep();
    for (float frame; (frame = TimedFrameSeconds(options)) > 0 && !Application::quitRequested;) SceneManager::Tick(frame);
    Input::SetFeeder(nullptr);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    Logf("headless: {} frames, {:.1f} s of game in {:.3f} s", Time::frameCount, TicksToSeconds(Time::frameTicks), wall);
    int exitCode = 0;
    if (!options.dumpState.empty()) {
        RegisterEngineSection(*script, wall);
        // Must come before Unload, since the engine section reads the active scene. A failed write
        // changes the exit code but still lets the scene unload.
        if (!StateDump::Write(options.dumpState, StateDump::Collect())) exitCode = 1;
    }
    SceneManager::Unload();
    return exitCode;
}

}  // namespace df
