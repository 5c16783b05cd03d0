// What the interface reads from the player in one frame.
#pragma once
#include <string>

#include "engine/math/Vec.h"

namespace df {

struct UIInput {
    Vec2 pointer;           // screen pixels, origin bottom-left
    bool pressed = false;   // the left button went down this frame
    bool released = false;  // ... went up this frame
    bool held = false;
    std::string typed;      // UTF-8 text typed this frame
    bool submit = false;    // Return or keypad Enter went down
    bool backspace = false;

    // This frame's, from engine/input.
    static UIInput FromInput();
};

}  // namespace df
