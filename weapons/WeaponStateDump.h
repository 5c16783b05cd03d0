// The "weapons" section of a headless run's state dump.
#pragma once

namespace df {
void RegisterWeaponStateDump();
}  // namespace df
