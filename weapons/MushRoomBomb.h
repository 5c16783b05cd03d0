// A mushroom bomb of the mushroom relic weapon; its fuse and blast come later.
#pragma once
#include "engine/core/Component.h"

namespace df {

class MushRoomBomb : public Component {};

}  // namespace df
