// Size of the game's view in pixels; the backend sets it, headless runs keep 1920 x 1080.
#pragma once

namespace df {

struct Screen {
    static int width;
    static int height;
    static bool fullScreen;
};

}  // namespace df
