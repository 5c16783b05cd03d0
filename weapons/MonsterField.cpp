#include "weapons/MonsterField.h"

#include "engine/core/Scene.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"

namespace df {
namespace {

// Lives in the scene, so a new scene starts a new field and nothing outlives its monsters.
struct FieldKeeper : Component {
    std::vector<MonsterField::Entry> entries;
    std::vector<Monster*> monsters;
    Ticks takenAt = -1;
    int takenInFrame = -1;

    void Take() {
        scene().FindObjectsOfType(monsters);
        entries.clear();
        for (Monster* monster : monsters)
            entries.push_back({monster->transform().position(), monster, MonsterManager::isInView(*monster)});
        takenAt = Time::fixedTicks;
        takenInFrame = Time::frameCount;
    }
};

FieldKeeper& Keeper() {
    static Ref<FieldKeeper> keeper;
    if (!keeper) keeper = Scene::current()->CreateGameObject("MonsterField")->AddComponent<FieldKeeper>();
    return *keeper;
}

}  // namespace

const std::vector<MonsterField::Entry>& MonsterField::Current() {
    FieldKeeper& keeper = Keeper();
    if (!Time::inFixedStep || keeper.takenAt != Time::fixedTicks || keeper.takenInFrame != Time::frameCount)
        keeper.Take();
    return keeper.entries;
}

Monster* MonsterField::ClosestInView(Vec3 pos) {
    Monster* best = nullptr;
    float bestDistance = 0;
    for (const Entry& entry : Current()) {
        if (!entry.inView) continue;
        const float distance = (entry.position - pos).sqrMagnitude();
        if (!best || distance < bestDistance) best = entry.monster, bestDistance = distance;
    }
    return best;
}

bool MonsterField::AnyInView() {
    for (const Entry& entry : Current())
        if (entry.inView) return true;
    return false;
}

}  // namespace df
