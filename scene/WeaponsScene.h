// The waves' battlefield with the weapons on the base and the damage panel: the round begins at once
// and whatever the registry has unlocked fights. Used for the end-to-end runs and screenshots of fights.
#pragma once

namespace df {
class Scene;
void BuildWeaponsScene(Scene& scene);
}  // namespace df
