// Where an object shows on the screen, so a script can click it by name.
#pragma once
#include <functional>
#include <optional>

#include "engine/math/Vec.h"

namespace df {

class GameObject;

namespace ScreenPoint {
using Locator = std::function<std::optional<Vec2>(GameObject&)>;
// Interface and world modules each add one; the first that knows the object answers.
void AddLocator(Locator locator);
std::optional<Vec2> Of(GameObject& object);  // screen pixels, origin bottom-left
}  // namespace ScreenPoint

}  // namespace df
