/*
 * Runs the SDL side of the engine: starts the libraries, opens the window, and drives a scene
 * through input, update, drawing and presenting. Everything open lives in one State object, whose
 * presence is what counts as being open. Run calls Step, Step calls Frame, and Frame hands the
 * scene a callback to Present, which draws whichever scene is current. The shared Screen values
 * are saved on opening and put back by Close, which takes things down in dependency order.
 */
#include "engine/backend/Backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/audio/AudioDevice.h"
#include "engine/backend/DebugOverlay.h"
#include "engine/backend/EventPump.h"
#include "engine/backend/PngFile.h"
#include "engine/backend/SdlAudio.h"
#include "engine/backend/SdlFont.h"
#include "engine/backend/Submit.h"
#include "engine/backend/TextureCache.h"
#include "engine/backend/Window.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/WorldRenderer.h"

namespace df {
namespace {
constexpr float kLongestFrameSeconds = 0.5f;  // after a stall, real time jumps no further than this

// Must run before SDL_Init, which picks the video driver. Hints are global to the process, so the
// else branches undo what an earlier Open forced. Override priority also beats environment
// variables.
void SetHints(const BackendOptions& options) {
    // Choosing a render driver turns SDL's batching off unless it is asked for as well.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (options.software) {
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        // The software renderer draws into the window's own surface; without this SDL would put
        // an OpenGL texture behind it, loading the EGL and GL driver stack for nothing.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
}
}  // namespace

struct Backend::State {
    BackendOptions options;
    Window window;
    std::unique_ptr<TextureCache> textures;
    DebugOverlay overlay;
    int drawCalls = 0;
    bool ownsAudio = false;
    // Captured when State is constructed, so State has to be made before the window opens and can
    // change these.
    int savedWidth = Screen::width, savedHeight = Screen::height;
    bool savedFullScreen = Screen::fullScreen;

    void Draw(Scene& scene) {
        DrawList& list = Graphics::frame();
        // The overlay is part of the list being submitted, so the count it gets is the previous
        // frame's; this frame's is known only once Submit returns.
        overlay.Append(list, scene, drawCalls, window.rendererName());
        drawCalls = Submit(window.renderer(), *textures, list, window.viewport());
    }
};

Backend::Backend() = default;
Backend::~Backend() { Close(); }

bool Backend::isOpen() const { return state_ != nullptr; }

bool Backend::Open(const BackendOptions& options) {
    Close();
    SetHints(options);
    // No State exists yet, so Close would do nothing here and SDL has to be shut down directly.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogErrorf("cannot start SDL: {}", SDL_GetError());
        SDL_Quit();
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    // Not fatal: without SDL_ttf the font provider is simply not installed below.
    if (TTF_Init() != 0) LogWarningf("cannot start SDL_ttf: {}", TTF_GetError());
    state_ = std::make_unique<State>();
    state_->options = options;
    // From here on State exists, so Close can undo a half-finished start.
    if (!state_->window.Open(options)) {
        Close();
        return false;
    }
    // The cache needs the renderer, and the font needs both.
    state_->textures = std::make_unique<TextureCache>(state_->window.renderer());
    if (TTF_WasInit()) FontProvider::Install(SdlFont::Create(state_->window.renderer(), *state_->textures));
    if (options.audio) {
        std::unique_ptr<AudioDevice> device = SdlAudioDevice::Open();
        // Set only if a device really opened; otherwise Close leaves the installed audio device
        // alone.
        state_->ownsAudio = device != nullptr;
        AudioDevice::Install(std::move(device));  // none: the null device, which plays nothing
    }
    Logf("window {}x{}, renderer {}{}", Screen::width, Screen::height, state_->window.rendererName(),
         state_->window.vsync() ? ", vsync" : "");
    return true;
}

// Safe to repeat, since a second call finds no State. Textures belong to the renderer and must go
// before it, and the libraries quit only after everything made with them is gone.
void Backend::Close() {
    if (!state_) return;
    FontProvider::Install(nullptr);  // its atlases live in the texture cache, which goes next
    if (state_->ownsAudio) AudioDevice::Install(nullptr);
    state_->textures.reset();
    Screen::width = state_->savedWidth;
    Screen::height = state_->savedHeight;
    Screen::fullScreen = state_->savedFullScreen;
    Screen::windowWidth = Screen::windowHeight = 0;
    state_.reset();  // the window and renderer
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

bool Backend::Frame(Scene& scene, float realSeconds) {
    if (!state_) return false;
    Window& window = state_->window;
    const WindowRequests requests = PumpEvents(window);
    // A toggle from the window wins over the game's own setting for this frame. The viewport is
    // updated after either change, so drawing uses the new size.
    if (requests.toggleFullscreen)
        window.SetFullscreen(!window.fullscreen());
    else if (Screen::fullScreen != window.fullscreen())
        window.SetFullscreen(Screen::fullScreen);  // the game asked for it
    if (requests.toggleOverlay) state_->overlay.visible = !state_->overlay.visible;
    window.UpdateViewport();
    state_->overlay.Measure(realSeconds);
    scene.Tick(realSeconds, [&] { Present(); });
    return !Application::quitRequested;
}

void Backend::Present() {
    if (!state_) return;
    if (Scene* scene = Scene::current()) state_->Draw(*scene);
    SDL_RenderPresent(state_->window.renderer());
}

// Returns false when there is no scene, the backend is closed or a quit was requested, which ends
// the loop in Run. Loading waits until Frame has returned because it may replace the scene that
// was still in use.
bool Backend::Step(float realSeconds) {
    Scene* scene = Scene::current();
    if (!scene || !Frame(*scene, realSeconds)) return false;
    SceneManager::ApplyPendingLoad();  // a reload asked for during the frame
    return true;
}

#ifdef __EMSCRIPTEN__
// The browser paces frames: its frame callback runs Step, so the backend must outlive this call.
void Backend::Run() {
    if (!state_) return;
    emscripten_set_main_loop_arg(
        [](void* self) {
            // Set on the first callback, so the time spent before the loop started does not count
            // and the first step is close to zero seconds.
            static double last = emscripten_get_now();
            const double now = emscripten_get_now();
            const float seconds = std::min(float((now - last) / 1000.0), kLongestFrameSeconds);
            last = now;
            if (!static_cast<Backend*>(self)->Step(seconds)) emscripten_cancel_main_loop();
        },
        this, 0, false);
}
#else
void Backend::Run() {
    if (!state_) return;
    const double frequency = double(SDL_GetPerformanceFrequency());
    const Window& window = state_->window;
    // With vsync the cap cannot hold frames below the display's rate: a 144 Hz screen with a cap
    // of 60 gives 144. Without it, the floor of 1 avoids a division by zero.
    const int fps = window.vsync() ? std::max(window.refreshRate(), state_->options.frameCap)
                                   : std::max(state_->options.frameCap, 1);
    // Frames keep to a steady cadence of deadlines; with working vsync the wait never happens.
    const Uint64 period = Uint64(frequency / double(fps));
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 deadline = last + period;
    // Nothing has been measured yet, so the first frame is given its nominal length.
    float seconds = 1.0f / float(fps);
    while (!Application::quitRequested && Step(seconds)) {
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < deadline) {
            // The cast drops the fraction of a millisecond, so a wait of 6.9 ms asks for 6 rather
            // than aiming past the deadline.
            SDL_Delay(Uint32(double(deadline - now) * 1000.0 / frequency));
            now = SDL_GetPerformanceCounter();
        }
        // A slightly late frame keeps the cadence, while a long stall drops the missed deadlines
        // instead of rushing to catch up. With a period of 16 and a deadline of 100, finishing at
        // 105 gives 116, but finishing at 150 gives 150.
        deadline = std::max(deadline + period, now);
        seconds = std::min(float(double(now - last) / frequency), kLongestFrameSeconds);
        last = now;
    }
}
#endif

// Time advances by a fixed amount without waiting, so results do not depend on the machine's
// speed. Frame's result is ignored, so a quit request does not cut the run short.
void Backend::RenderFrames(Scene& scene, int frames, float secondsPerFrame) {
    for (int i = 0; i < frames && state_; ++i) Frame(scene, secondsPerFrame);
}

bool Backend::SaveScreenshot(const std::string& file) {
    if (!state_) return false;
    SDL_Renderer* renderer = state_->window.renderer();
    const SDL_Rect& view = state_->window.viewport();
    // The last frame is drawn again: after a present the back buffer's content is undefined.
    Submit(renderer, *state_->textures, Graphics::frame(), view);
    // Three bytes a pixel with no padding between rows: a view 1280 wide takes 3840 bytes a row.
    const int pitch = view.w * 3;
    std::vector<uint8_t> rgb(size_t(pitch) * size_t(view.h));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), pitch) != 0) {
        LogWarningf("cannot write screenshot \"{}\": {}", file, SDL_GetError());
        return false;
    }
    if (!WritePngRgb(file, view.w, view.h, rgb.data(), pitch)) {
        LogWarningf("cannot write screenshot \"{}\"", file);
        return false;
    }
    return true;
}

std::string Backend::rendererName() const { return state_ ? state_->window.rendererName() : std::string(); }
int Backend::drawCallsLastFrame() const { return state_ ? state_->drawCalls : 0; }
bool Backend::overlayVisible() const { return state_ && state_->overlay.visible; }
// Has no effect while closed, and reopening starts with a new overlay.
void Backend::SetOverlayVisible(bool visible) {
    if (state_) state_->overlay.visible = visible;
}

// Uses a backend of its own, whose destructor closes it and restores the Screen values on every
// return path. At least one frame is run, so that SaveScreenshot has a drawn frame to repeat.
bool RenderScreenshot(Scene& scene, int frames, const std::string& file, int width, int height) {
    Backend backend;
    BackendOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = options.software = true;
    options.vsync = false;
    options.audio = false;
    if (!backend.Open(options)) return false;
    backend.RenderFrames(scene, std::max(frames, 1));
    return backend.SaveScreenshot(file);
}

}  // namespace df
