// The desktop font installed for a test: an offscreen SDL renderer holds the glyph atlas, so text is
// measured exactly as the game measures it. The scene that drew with it must go first.
#pragma once
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "engine/backend/SdlFont.h"
#include "engine/backend/TextureCache.h"

namespace df::test {

class RealFont {
public:
    RealFont() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        TTF_Init();
        window_ = SDL_CreateWindow("fit", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (!renderer_) return;
        textures_ = std::make_unique<TextureCache>(renderer_);
        std::unique_ptr<SdlFont> font = SdlFont::Create(renderer_, *textures_);
        installed_ = font != nullptr;
        FontProvider::Install(std::move(font));
    }
    ~RealFont() {
        FontProvider::Install(nullptr);
        textures_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        TTF_Quit();
        SDL_Quit();
    }
    RealFont(const RealFont&) = delete;
    RealFont& operator=(const RealFont&) = delete;

    bool installed() const { return installed_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    bool installed_ = false;
};

}  // namespace df::test
