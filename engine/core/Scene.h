// Owns every GameObject and runs the frame loop.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace df {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* current() { return current_; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);

    // One display frame of realSeconds: the gameplay ticks owed (or a paused step), then the frame's
    // real-time work, the interface, render and removals. See engine/FRAME_LOOP.md.
    void Tick(float realSeconds, const std::function<void()>& render = {});

    // While a build scope is open, Awake waits; it runs for everything built when the outermost scope closes.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();

    private:
        Scene& scene_;
    };

    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component);

    template <typename T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false);
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        FindObjectsOfType(out, includeInactive);
        return out;
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false);

    // An active object by name, or by path "root/child".
    GameObject* Find(std::string_view nameOrPath) const;
    const std::vector<GameObject*>& roots() const;
    size_t objectCount() const { return objects_.size(); }
    size_t ticksLastFrame() const { return ticksLastFrame_; }

    // Hooks the engine's own modules add.
    std::vector<std::function<void(Scene&)>> inputHooks;             // each step: input is sampled
    std::vector<std::function<void(Scene&, Clock)>> animationHooks;  // scaled in each tick, unscaled once a frame
    std::vector<std::function<void(Scene&)>> lateHooks;              // once a frame: layout and drawing

    // Timed sequences and delayed calls (used through Component).
    Coroutine StartCoroutine(Component& owner, Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines(Component& owner);
    void Invoke(Component& owner, std::string name, float delaySeconds, float repeatSeconds, std::function<void()> call);
    void CancelInvoke(Component& owner, const std::string* name);
    bool IsInvoking(const Component& owner, const std::string& name) const;
    size_t runningRoutines() const;

private:
    friend class GameObject;
    friend class Component;

    // Components in a fixed order with holes: a leaving component's entry is nulled through the slot
    // it remembers, and the holes are squeezed out, order kept, once they are half the list.
    struct SlotList {
        std::vector<Component*> items;
        // Beside each entry: 0 once its component is off, disabled or not started, so a hook pass
        // passes over it without reading the component (most of a round's hook entries are off).
        std::vector<uint8_t> live;
        size_t holes = 0;
        void Add(Component& c, int which);
        void Vacate(size_t index);
        void Remove(const Component& c, int which);
        void CompactIfSparse(int which);
        void SetLive(const Component& c, int which, bool on);
    };
    struct TypeList : SlotList {
        TypeList(std::type_index type_, void (*thrower_)(), uint32_t index_)
            : type(type_), thrower(thrower_), index(index_) {}
        std::type_index type;
        void (*thrower)();  // throws a null pointer of the exact type, to test base classes
        uint32_t index;     // in typeLists_
    };
    struct Query {
        size_t typeCount = 0;
        std::vector<TypeList*> lists;
    };
    // A number per queried type, handed out on first use: a query is found by it without hashing
    // the type's name, and the weapons and the bot ask every step.
    static size_t NextQuerySlot() {
        static size_t next = 0;
        return next++;
    }
    template <typename T>
    static size_t QuerySlot() {
        static const size_t slot = NextQuerySlot();
        return slot;
    }
    struct InvokeEntry {
        Component* owner;
        std::string name;
        Ticks at;
        Ticks repeat;
        std::function<void()> call;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        Ticks at;
    };

    void Register(Component& component, std::type_index type, void (*thrower)());
    void Wake(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void QueueStart(Component& component);
    void UpdateLive(const Component& component);  // after its started, enabled or active state changed
    void RunPendingStarts();
    template <void (Component::*Hook)(), uint8_t Flag>
    void RunHook(SlotList& list);
    void Vacate(Component& component);
    enum class Pass { tick, paused, realTime };
    void SampleInput();
    void RunTick();
    void RunPausedStep();
    void RunRealTime();
    static bool RoutineDue(const RoutineState& state, Pass pass);
    void RunRoutines(Pass pass);
    void StopState(RoutineState& state);
    void CompactRoutines();
    void RunInvokes();
    void RunDelayedDestroys();
    void EndOfFrame();
    void DestroyNow(GameObject& object);
    void ReleaseComponent(Component& component);
    void SetRoot(GameObject& object, bool isRoot);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    void CompactRoots() const;
    template <typename T>
    Query& QueryFor();

    static Scene* current_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    mutable std::vector<GameObject*> roots_;  // with holes; see RemoveRoot
    mutable size_t rootHoles_ = 0;
    std::vector<std::unique_ptr<TypeList>> typeLists_;
    std::unordered_map<std::type_index, TypeList*> typeByIndex_;
    std::vector<Query> queries_;  // by QuerySlot
    SlotList updaters_, fixedUpdaters_, lateUpdaters_, frameUpdaters_;  // slots kUpdateSlot ... kFrameSlot
    std::vector<Component*> pendingStart_, pendingAwake_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<DelayedDestroy> delayedDestroys_;
    uint64_t nextCreationOrder_ = 1;
    uint64_t nextRoutineId_ = 1;
    size_t routinesStopped_ = 0;  // since the last compaction
    int buildDepth_ = 0;
    size_t ticksLastFrame_ = 0;
};

// Adds the engine modules' hooks (input, tweens, interface) to a new scene.
void InstallEngineModules(Scene& scene);

template <typename T>
Scene::Query& Scene::QueryFor() {
    const size_t slot = QuerySlot<T>();
    if (slot >= queries_.size()) queries_.resize(slot + 1);
    Query& query = queries_[slot];
    for (; query.typeCount < typeLists_.size(); ++query.typeCount) {
        TypeList* list = typeLists_[query.typeCount].get();
        try {
            list->thrower();
        } catch (T*) {
            query.lists.push_back(list);
        } catch (...) {
        }
    }
    return query;
}

template <typename T>
void Scene::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) {
    out.clear();
    Query& query = QueryFor<T>();
    const auto accept = [&](Component* c) {
        return c && (includeInactive || c->inActiveHierarchy_);
    };
    if (query.lists.size() == 1) {
        for (Component* c : query.lists[0]->items)
            if (accept(c)) out.push_back(static_cast<T*>(c));
        return;
    }
    // Several exact types match: merge their lists, each already in creation order.
    std::vector<size_t> cursor(query.lists.size(), 0);
    for (;;) {
        Component* best = nullptr;
        size_t bestList = 0;
        for (size_t i = 0; i < query.lists.size(); ++i) {
            auto& items = query.lists[i]->items;
            while (cursor[i] < items.size() && !items[cursor[i]]) ++cursor[i];
            if (cursor[i] < items.size() && (!best || items[cursor[i]]->creationOrder() < best->creationOrder())) {
                best = items[cursor[i]];
                bestList = i;
            }
        }
        if (!best) return;
        ++cursor[bestList];
        if (accept(best)) out.push_back(static_cast<T*>(best));
    }
}

template <typename T>
T* Scene::FindObjectOfType(bool includeInactive) {
    T* best = nullptr;
    for (TypeList* list : QueryFor<T>().lists)
        for (Component* c : list->items)
            if (c && (includeInactive || c->inActiveHierarchy_)) {
                if (!best || c->creationOrder() < best->creationOrder()) best = static_cast<T*>(c);
                break;
            }
    return best;
}

// Shorthands on the current scene, as game code reads them.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component);
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Scene::current()->FindObjectsOfType<T>(includeInactive);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return Scene::current()->FindObjectOfType<T>(includeInactive);
}

}  // namespace df
