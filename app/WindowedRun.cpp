#include "app/WindowedRun.h"

#include <optional>

#include "app/HeadlessRun.h"
#include "engine/backend/Backend.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/StateDump.h"
#include "engine/render/WorldRenderer.h"
#include "engine/time/Time.h"
#include "progression/PlayerSettings.h"

namespace df {
namespace {

// The frames drawn at the end of a timed screenshot run; the first of them fills the caches.
constexpr int kDrawnFrames = 2;

BackendOptions ScreenshotSetup(const CommandLine& options) {
    // Offscreen and software: no display needed, and the same pixels on every machine.
    BackendOptions setup;
    setup.width = options.screenshotWidth;
    setup.height = options.screenshotHeight;
    setup.offscreen = true;
    setup.software = true;
    setup.vsync = false;
    setup.audio = false;
    return setup;
}

// The headless run's loop, frame for frame, with the script fed the same way; only the last frames
// build and show a picture.
void PlayTimed(Backend& backend, InputScript& script, const CommandLine& options) {
    const float drawFrom = options.seconds - float(kDrawnFrames) * options.frameStep;
    script.FeedEachStep();
    for (float frame; (frame = TimedFrameSeconds(options)) > 0 && !Application::quitRequested;) {
        Graphics::enabled = TicksToSeconds(Time::frameTicks) >= drawFrom;
        if (Graphics::enabled)
            SceneManager::Tick(frame, [&] { backend.Present(); });
        else
            SceneManager::Tick(frame);
    }
    Input::SetFeeder(nullptr);
    Graphics::enabled = true;
}

int Screenshot(Backend& backend, const CommandLine& options) {
    if (options.script.empty()) {
        backend.RenderFrames(*SceneManager::activeScene(), options.frames);
    } else {
        auto script = InputScript::Load(options.script);
        if (!script) return 2;
        PlayTimed(backend, *script, options);
        Logf("screenshot: {} frames, {:.1f} s of game", Time::frameCount, TicksToSeconds(Time::frameTicks));
    }
    int exitCode = backend.SaveScreenshot(options.screenshot) ? 0 : 1;
    if (!options.dumpState.empty() && !StateDump::Write(options.dumpState, StateDump::Collect())) exitCode = 1;
    return exitCode;
}

}  // namespace

int RunWithBackend(const CommandLine& options) {
    const bool screenshot = !options.screenshot.empty();
    BackendOptions setup = screenshot ? ScreenshotSetup(options) : BackendOptions{};
    if (!screenshot) {
        PlayerSettings::LoadData();  // the window as the player left it
        setup.width = PlayerSettings::windowWidth;
        setup.height = PlayerSettings::windowHeight;
        setup.fullscreen = options.fullscreen || PlayerSettings::fullscreen;
    }
    Backend backend;
    if (!backend.Open(setup)) return 1;  // the device first, so sounds played while building are heard
    if (!SceneManager::LoadNow(options.scene)) return 2;
    const int exitCode = screenshot ? Screenshot(backend, options) : (backend.Run(), 0);
    SceneManager::Unload();
    backend.Close();
    return exitCode;
}

}  // namespace df
