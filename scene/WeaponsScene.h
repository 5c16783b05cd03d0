// The waves' battlefield with the weapons on the base and the damage panel: the round begins at once
// and whatever the registry has unlocked fights. Used for the end-to-end runs and screenshots of fights.
#pragma once

namespace df {
class Scene;
void BuildWeaponsScene(Scene& scene);
// The same with all five bought weapons unlocked at middle levels, from the first boss wave on. The
// levels are the registry's own, process-wide: they stay when another scene is loaded after it.
void BuildWeaponsShowcaseScene(Scene& scene);
}  // namespace df
