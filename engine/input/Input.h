// Keys, mouse buttons, pointer, wheel, typed text and touches, sampled at the start of each gameplay
// step (a tick, or a paused frame). The backend or a script feeds events; they take effect at the
// next sample, so a frame that runs no tick keeps them for the next one.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"

namespace df {

enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, KeypadEnter, Escape, Tab, Backspace, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow, Home, End,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Pause,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKeyDown();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec3 mousePosition();  // screen pixels, origin bottom-left
    static Vec2 mouseScrollDelta();
    static const std::string& inputString();  // UTF-8 text typed this frame
    // Touches, with the left mouse button counting as one.
    static int touchCount();
    static Touch GetTouch(int index);

    static void FeedKey(Key key, bool down);
    static void FeedMouseButton(int button, bool down);
    static void FeedPointer(Vec2 screenPosition);  // origin bottom-left
    static void FeedScroll(Vec2 delta);
    static void FeedText(std::string_view utf8);

    // Called before each sample to feed what that step should see (a script, the simulation's bot);
    // Time::unscaledTime() is the real moment the step stands for. Cleared by Reset.
    static void SetFeeder(std::function<void()> feeder);
    static void NewFrame();  // called by the frame loop before anything reads input
    static void Reset();
    static Key KeyFromName(std::string_view name);  // "Tab", "Space", "D", "Return", "F11"...
    static std::string_view KeyName(Key key);
};

}  // namespace df
