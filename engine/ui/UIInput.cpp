/*
 * Copies the frame's pointer, left button, typed text and editing keys into one value, with either
 * Enter key counting as submit.
 */
#include "engine/ui/UIInput.h"

#include "engine/input/Input.h"

namespace df {

UIInput UIInput::FromInput() {
    UIInput in;
    in.pointer = Vec2(Input::mousePosition());
    in.pressed = Input::GetMouseButtonDown(0);
    in.released = Input::GetMouseButtonUp(0);
    in.held = Input::GetMouseButton(0);
    in.typed = Input::inputString();
    in.submit = Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter);
    in.backspace = Input::GetKeyDown(Key::Backspace);
    return in;
}

}  // namespace df
