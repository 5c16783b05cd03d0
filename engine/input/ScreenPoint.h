// Where an object shows on the screen, so a script can click it by name.
#pragma once
#include <optional>

#include "engine/math/Vec.h"

namespace df {

class GameObject;

namespace ScreenPoint {
// Screen pixels, origin bottom-left: the centre of an interface element, or of a world click area.
std::optional<Vec2> Of(GameObject& object);
}  // namespace ScreenPoint

}  // namespace df
