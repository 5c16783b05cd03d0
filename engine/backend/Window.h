// The game window and its renderer. The game keeps a 16:9 view, letterboxed inside the window's pixels.
#pragma once
#include <string>

#include <SDL.h>

namespace df {

struct BackendOptions;

class Window {
public:
    ~Window();
    // False (logged) when neither the accelerated nor the software renderer can be made.
    bool Open(const BackendOptions& options);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    const std::string& rendererName() const { return rendererName_; }
    bool vsync() const { return vsync_; }
    int refreshRate() const;

    // The game's view inside the window, in output pixels; also updates Screen's size.
    const SDL_Rect& viewport() const { return viewport_; }
    void UpdateViewport();
    // Window points (as events give them) to game-view pixels with the origin at the bottom-left.
    SDL_FPoint ToViewPixels(int x, int y) const;

    bool fullscreen() const;
    void SetFullscreen(bool on);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
    bool vsync_ = false;
    SDL_Rect viewport_{0, 0, 1, 1};
};

}  // namespace df
