// What a pointer event tells the interface element that gets it.
#pragma once
#include "engine/math/Vec.h"

namespace df {

class GameObject;

struct PointerEvent {
    Vec2 position;        // screen pixels, origin bottom-left
    Vec2 canvasPosition;  // canvas units (the 1920 x 1080 reference), origin bottom-left
    Vec2 delta;           // screen pixels moved since the last frame
    Vec2 pressPosition;   // screen pixels where the press began
    int button = 0;
    GameObject* hitObject = nullptr;      // topmost element under the pointer, or null
    GameObject* pressedObject = nullptr;  // the element that took the press, or null
    int clickCount = 0;                   // 2 for the second click in quick succession
};

}  // namespace df
