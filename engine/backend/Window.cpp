/*
 * Opens the game's SDL window with a renderer and fits the largest centred 16:9 rectangle into the
 * renderer's output. Open makes the window first, then the renderer, and ends in UpdateViewport,
 * which stores that rectangle and copies the sizes to Screen. ToViewPixels subtracts the stored
 * rectangle, so UpdateViewport has to run again after the output size changes and before pointer
 * positions are converted. The other calls need a window that Open has made.
 */
#include "engine/backend/Window.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/backend/Backend.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"

namespace df {
namespace {
constexpr int kAspectWidth = 16, kAspectHeight = 9;
constexpr int kIconPixels = 64;

// The picture the desktop shows for the window (task bar, window switcher): the game's icon.
void SetIcon(SDL_Window* window) {
    const std::filesystem::path file = Resources::Resolve("Icon/deepfield", {".svg"});
    SDL_RWops* rw = file.empty() ? nullptr : SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, kIconPixels, kIconPixels) : nullptr;
    // The SVG loader leaves the stream open, so it is closed here whether or not the picture
    // loaded.
    if (rw) SDL_RWclose(rw);
    if (!icon) {
        LogWarningf("no window icon: {}", file.empty() ? "Icon/deepfield.svg is missing" : SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the picture, so the surface can go at once.
    SDL_FreeSurface(icon);
}
}  // namespace

Window::~Window() {
    // The renderer draws into the window, so it goes first. Either may be null when Open failed or
    // was not called.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool Window::Open(const BackendOptions& options) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(options.width, 64), std::max(options.height, 36), flags);
    if (!window_) {
        LogErrorf("cannot open a window: {}", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    if (!options.offscreen) SetIcon(window_);
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!options.software) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!renderer_) LogWarningf("no accelerated renderer ({}); drawing in software", SDL_GetError());
    }
    // Reached when software was asked for or the accelerated try failed. The vsync flag is not
    // passed here.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        LogErrorf("cannot make a renderer: {}", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    rendererName_ = info.name ? info.name : "?";
    // What the renderer reports, not what the options asked for: the software path drops the
    // request.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Screen::fullScreen = fullscreen();
    UpdateViewport();
    return true;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // 60 stands in when the display cannot be found or reports no rate.
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::UpdateViewport() {
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Tries the full width first, then the full height if that is too tall. An output of 1920x1200
    // gives 1920x1080 with bars of 60 above and below; 2560x1080 would need a height of 1440, so
    // it becomes 1920x1080 with 320 on each side.
    int viewW = w, viewH = w * kAspectHeight / kAspectWidth;
    if (viewH > h) viewH = h, viewW = h * kAspectWidth / kAspectHeight;
    viewport_ = {(w - viewW) / 2, (h - viewH) / 2, std::max(viewW, 1), std::max(viewH, 1)};
    Screen::width = viewport_.w;
    Screen::height = viewport_.h;
    SDL_GetWindowSize(window_, &Screen::windowWidth, &Screen::windowHeight);
}

// Window points and output pixels differ on high-density displays, hence the scaling. With a
// 1280x720 window, a 2560x1440 output and no bars, point (640, 180) becomes pixel (1280, 360) and,
// with y flipped, (1280, 1080). Points over the bars fall outside the view's range and are not
// clamped.
SDL_FPoint Window::ToViewPixels(int x, int y) const {
    int windowW = 1, windowH = 1, outputW = 1, outputH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    const float px = float(x) * float(outputW) / float(std::max(windowW, 1)) - float(viewport_.x);
    const float py = float(y) * float(outputH) / float(std::max(windowH, 1)) - float(viewport_.y);
    return {px, float(viewport_.h) - py};
}

// The desktop fullscreen flag contains this bit, so the test holds for that mode too.
bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool on) {
    if (on == fullscreen()) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        LogWarningf("cannot switch fullscreen: {}", SDL_GetError());
    // Read back from the window, so a failed switch leaves Screen with the real state.
    Screen::fullScreen = fullscreen();
}

}  // namespace df
