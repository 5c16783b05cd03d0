// The mushroom spawner relic weapon; its bombs come later.
#pragma once
#include "weapons/WeaponBase.h"

namespace df {

class MushRoomSpawnerController : public WeaponBase {};

}  // namespace df
