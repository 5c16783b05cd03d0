#include "weapons/MonsterField.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"
#include "weapons/MonsterGrid.h"

namespace df {
namespace {

// Lives in the scene, so a new scene starts a new field and nothing outlives its monsters.
struct FieldKeeper : Component {
    std::vector<MonsterField::Entry> entries;
    std::vector<Monster*> monsters;
    MonsterGrid grid;
    bool gridBuilt = false;  // only the steps that search near a point pay for it
    std::vector<int> candidates;
    int64_t takenAtStep = -1;

    void Take() {
        scene().FindObjectsOfType(monsters);
        entries.clear();
        for (Monster* monster : monsters)
            entries.push_back({monster->transform().position(), monster, MonsterManager::isInView(*monster)});
        takenAtStep = Time::stepCount;
        gridBuilt = false;
    }
};

FieldKeeper& Keeper() {
    static Ref<FieldKeeper> keeper;
    if (!keeper) keeper = Scene::current()->CreateGameObject("MonsterField")->AddComponent<FieldKeeper>();
    return *keeper;
}

FieldKeeper& CurrentKeeper() {
    FieldKeeper& keeper = Keeper();
    if (!Time::inFixedStep || keeper.takenAtStep != Time::stepCount) keeper.Take();
    return keeper;
}

FieldKeeper& KeeperWithGrid() {
    FieldKeeper& keeper = CurrentKeeper();
    if (!keeper.gridBuilt) keeper.grid.Build(keeper.entries);
    keeper.gridBuilt = true;
    return keeper;
}

}  // namespace

const std::vector<MonsterField::Entry>& MonsterField::Current() { return CurrentKeeper().entries; }

Monster* MonsterField::ClosestInView(Vec3 pos) {
    const FieldKeeper& keeper = KeeperWithGrid();
    const int best = keeper.grid.Nearest(pos, [](const Entry& entry) { return entry.inView; });
    return best < 0 ? nullptr : keeper.entries[size_t(best)].monster;
}

Monster* MonsterField::ClosestExcept(Vec3 pos, const Monster* skip) {
    const FieldKeeper& keeper = KeeperWithGrid();
    const int best = keeper.grid.Nearest(pos, [skip](const Entry& entry) { return entry.monster != skip; });
    return best < 0 ? nullptr : keeper.entries[size_t(best)].monster;
}

void MonsterField::InViewWithin(Vec3 pos, float radius, std::vector<Monster*>& out) {
    FieldKeeper& keeper = KeeperWithGrid();
    keeper.grid.Candidates(pos, radius, keeper.candidates);
    out.clear();
    for (const int index : keeper.candidates) {
        const Entry& entry = keeper.entries[size_t(index)];
        if (entry.inView && Vec3::Distance(entry.position, pos) < radius) out.push_back(entry.monster);
    }
}

bool MonsterField::AnyInView() {
    // Outside the physics phase a snapshot would be taken afresh for this one question, so the
    // monsters are asked directly, up to the first in view.
    if (!Time::inFixedStep) {
        static std::vector<Monster*> monsters;
        Scene::current()->FindObjectsOfType(monsters);
        return std::any_of(monsters.begin(), monsters.end(), [](const Monster* m) { return MonsterManager::isInView(*m); });
    }
    for (const Entry& entry : Current())
        if (entry.inView) return true;
    return false;
}

}  // namespace df
