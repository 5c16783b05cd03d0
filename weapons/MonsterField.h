// The monsters of the current physics step with their positions packed side by side, taken at the
// first ask of each step and shared by the weapons that search every monster: a bullet's bounce, a
// laser's head, a missile's blast. Monsters move only in their own steps, so a monster that steps
// after the first ask is seen where it stood at the step's start: a hundredth of a unit at most.
#pragma once
#include <vector>

#include "engine/math/Vec.h"

namespace df {

class Monster;

namespace MonsterField {

struct Entry {
    Vec3 position;
    Monster* monster;  // valid through the step: a destroyed monster goes only at the frame's end
    bool inView;
};

// Every monster present in the scene, in the engine's order.
const std::vector<Entry>& Current();
bool AnyInView();
// The wave director's closest monster in view, over the field: ties keep the earlier one.
Monster* ClosestInView(Vec3 pos);

}  // namespace MonsterField
}  // namespace df
