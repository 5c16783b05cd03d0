// Clips the elements under it, drawing and pointer alike, to its own rectangle on the screen.
#pragma once
#include "engine/core/Component.h"

namespace df {

class RectMask2D final : public Component {};

}  // namespace df
