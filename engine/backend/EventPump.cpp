/*
 * Drains SDL's queue once per call and sorts each event: input goes to the static Input class,
 * quit and focus to Application and the current AudioDevice, and what concerns the window into the
 * WindowRequests it returns. Helpers translate SDL's key and button numbers into the engine's
 * first, and what has no counterpart is dropped.
 */
#include "engine/backend/EventPump.h"

#include "engine/audio/AudioDevice.h"
#include "engine/backend/Window.h"
#include "engine/platform/Application.h"

namespace df {
namespace {

// SDL numbers the middle button 2 and the right one 3, so the values cannot be used by subtracting
// one. The -1 for extra buttons makes PumpEvents skip the button but still feed the pointer
// position.
int ButtonIndex(Uint8 button) {  // 0 left, 1 right, 2 middle, as the game counts them
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void OnKey(const SDL_KeyboardEvent& e, WindowRequests& requests) {
    // The system repeats a held key as further key-down events; Input gets only the real press and
    // release.
    if (e.repeat) return;
    const bool down = e.type == SDL_KEYDOWN;
    // Tested on release as well as press, so while Alt is still held neither half of the Return
    // reaches the game. F11 and F3 are not held back: they set their request and are fed as keys
    // too.
    const bool altEnter = (e.keysym.mod & KMOD_ALT) && (e.keysym.sym == SDLK_RETURN || e.keysym.sym == SDLK_KP_ENTER);
    if (down && (altEnter || e.keysym.sym == SDLK_F11)) requests.toggleFullscreen = true;
    if (down && e.keysym.sym == SDLK_F3) requests.toggleOverlay = true;
    if (altEnter) return;  // the window's shortcut, not the game's Return
    if (const Key key = KeyFromSdl(e.keysym.sym); key != Key::None) Input::FeedKey(key, down);
}

void OnWindow(const SDL_WindowEvent& e, WindowRequests& requests) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            AudioDevice::current().SetMuted(true);
            Application::hasFocus = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            AudioDevice::current().SetMuted(false);
            Application::hasFocus = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: requests.resized = true; break;
        default: break;
    }
}

}  // namespace

Key KeyFromSdl(SDL_Keycode key) {
    // The three ranges rely on both enums counting upwards without gaps: SDLK_c is SDLK_a + 2 and
    // becomes Key::A + 2. Reordering Key's letters, digits or function keys would break this.
    if (key >= SDLK_a && key <= SDLK_z) return Key(int(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return Key(int(Key::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return Key(int(Key::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_PAUSE: return Key::Pause;
        // OnKey takes None as a key the engine does not know and feeds nothing.
        default: return Key::None;
    }
}

WindowRequests PumpEvents(const Window& window) {
    WindowRequests requests;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: Application::RequestQuit(); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(e.key, requests); break;
            case SDL_MOUSEMOTION: {
                // SDL reports the mouse in window coordinates, while Input is given view pixels.
                const SDL_FPoint p = window.ToViewPixels(e.motion.x, e.motion.y);
                Input::FeedPointer({p.x, p.y});
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const SDL_FPoint p = window.ToViewPixels(e.button.x, e.button.y);
                // The position goes in before the button, so a click is handled where it happened
                // even when no motion event came first.
                Input::FeedPointer({p.x, p.y});
                if (const int button = ButtonIndex(e.button.button); button >= 0)
                    Input::FeedMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL: {
                // With flipped (natural) scrolling SDL reports the opposite sign; undoing it gives
                // one meaning of up on each system.
                const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::FeedScroll({e.wheel.preciseX * sign, e.wheel.preciseY * sign});
                break;
            }
            case SDL_TEXTINPUT: Input::FeedText(e.text.text); break;
            case SDL_WINDOWEVENT: OnWindow(e.window, requests); break;
            default: break;
        }
    }
    return requests;
}

}  // namespace df
