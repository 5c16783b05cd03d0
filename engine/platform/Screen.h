// Size of the game's view in pixels; the backend sets it, headless runs keep 1920 x 1080. The window's
// own size in screen points is 0 without a window.
#pragma once

namespace df {

struct Screen {
    static int width;
    static int height;
    static bool fullScreen;
    static int windowWidth;
    static int windowHeight;
};

}  // namespace df
