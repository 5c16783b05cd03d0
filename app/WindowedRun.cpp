#include "app/WindowedRun.h"

#include "engine/backend/Backend.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"

namespace df {

int RunWithBackend(const CommandLine& options) {
    const bool screenshot = !options.screenshot.empty();
    BackendOptions setup;
    setup.fullscreen = options.fullscreen;
    if (screenshot) {
        // Offscreen and software: no display needed, and the same pixels on every machine.
        setup.width = 1920;
        setup.height = 1080;
        setup.offscreen = true;
        setup.software = true;
        setup.vsync = false;
        setup.audio = false;
    }
    Backend backend;
    if (!backend.Open(setup)) return 1;  // the device first, so sounds played while building are heard
    if (!SceneManager::LoadNow(options.scene)) return 2;
    int exitCode = 0;
    if (screenshot) {
        backend.RenderFrames(*SceneManager::activeScene(), options.frames);
        if (!backend.SaveScreenshot(options.screenshot)) exitCode = 1;
    } else {
        backend.Run();
    }
    SceneManager::Unload();
    backend.Close();
    return exitCode;
}

}  // namespace df
