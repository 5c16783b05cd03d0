// The shuriken spawner relic weapon; its fans come later.
#pragma once
#include "weapons/WeaponBase.h"

namespace df {

class ShurikenSpawnerController : public WeaponBase {};

}  // namespace df
