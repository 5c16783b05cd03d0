// The top laser relic weapon; its strikes come later.
#pragma once
#include "weapons/WeaponBase.h"

namespace df {

class TopLaserController : public WeaponBase {};

}  // namespace df
