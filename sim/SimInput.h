// The bot's hands: the presses a player makes, fed through the same input path as a script.
#pragma once
#include "engine/input/Input.h"

namespace df {

class GameObject;
class Scene;

namespace SimInput {
// Presses and releases on the object, only when a click at its centre would reach it (nothing on
// top of it, on screen). False when it would not.
bool Click(Scene& scene, GameObject& object);
// A press where nothing takes it, as any click that moves a dialogue on: the first free point of a
// coarse grid, from the top right, away from the tree on the left. False when none is free.
bool ClickNowhere(Scene& scene);
void PressKey(Key key);
}  // namespace SimInput

}  // namespace df
