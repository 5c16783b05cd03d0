// The stunning missile launcher relic weapon; its volleys come later.
#pragma once
#include "weapons/WeaponBase.h"

namespace df {

class StunedMissileLuncher : public WeaponBase {};

}  // namespace df
