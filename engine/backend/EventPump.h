// Turns SDL's events into the engine's input, and tells the backend what the window asked for.
#pragma once
#include <SDL.h>

#include "engine/input/Input.h"

namespace df {

class Window;

struct WindowRequests {
    bool toggleFullscreen = false;  // F11, or Alt+Enter
    bool toggleOverlay = false;     // F3
    bool resized = false;
};

Key KeyFromSdl(SDL_Keycode key);

// Drains the event queue: keys, buttons, wheel, pointer and text go to Input; closing the window
// asks the application to quit; focus loss mutes the sound device.
WindowRequests PumpEvents(const Window& window);

}  // namespace df
