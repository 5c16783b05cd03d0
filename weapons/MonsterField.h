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
// The closest monster other than `skip`, in view or not: ties keep the earlier one.
Monster* ClosestExcept(Vec3 pos, const Monster* skip);
// The monsters in view nearer to `pos` than `radius`, in the field's order.
void InViewWithin(Vec3 pos, float radius, std::vector<Monster*>& out);

}  // namespace MonsterField
}  // namespace df
