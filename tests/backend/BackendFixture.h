// Helpers for the SDL tests: an environment variable set for one test, images read back as RGBA,
// and a small SDL video session with an offscreen software renderer.
#pragma once
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace df::test {

// Sets up and undoes the process-wide state that SDL tests depend on, and turns SDL pictures into
// plain RGBA bytes that tests can count. Environment variables and the video session are each tied
// to an object's lifetime, so they are undone even when a failed assertion leaves the test early.
// Surfaces, PNG files and rendered frames all end up as the same Image, with rows packed top to
// bottom and no padding.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was not set at all, which differs from being set to
        // an empty string.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

struct Pixel {
    int r, g, b, a;
};

struct Image {
    int width = 0, height = 0;
    std::vector<Uint8> rgba;

    // No bounds check: x and y must lie inside the image. At width 320, pixel (2, 1) starts at
    // byte (320 + 2) * 4 = 1288.
    Pixel At(int x, int y) const {
        const Uint8* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels of the rectangle (top-left origin) for which the test holds.
    template <typename Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const {
        // x1 and y1 are exclusive, and the rectangle is cut to the image, so one that lies outside
        // counts 0.
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }
};

inline Image FromSurface(SDL_Surface* surface) {
    Image image;
    // The caller still owns the surface; a null one gives a 0 by 0 image.
    if (!surface) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(size_t(rgba->w) * size_t(rgba->h) * 4);
    // Copied row by row because a surface's pitch can be larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.rgba[size_t(y) * size_t(rgba->w) * 4], static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

inline Image LoadPng(const std::string& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    // A file that fails to load gives null, which ends as an empty image; SDL_FreeSurface accepts
    // null too.
    Image image = FromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

inline Image ReadBack(SDL_Renderer* renderer, int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(size_t(width) * size_t(height) * 4);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4);
    return image;
}

// SDL with an offscreen window and a software renderer, for tests below the backend's own level.
struct SdlVideoTest : ::testing::Test {
    static constexpr int kWidth = 320, kHeight = 180;
    SdlVideoTest() {
        LogBuffer::Clear();
        // Override priority beats an SDL_VIDEODRIVER set in the environment. The hint must come
        // before SDL_Init, which picks the driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        EXPECT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        EXPECT_NE(renderer, nullptr) << SDL_GetError();
    }
    ~SdlVideoTest() override {
        // The renderer goes before its window, and both before SDL_Quit. Members of a derived
        // fixture are destroyed earlier still, while the renderer exists.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace df::test
