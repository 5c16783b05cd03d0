/*
 * Owns the game objects and runs each frame: input, starts, component hooks, routines, delayed
 * calls and, at the end, destruction. Hook lists hold raw component pointers, and each component
 * remembers its slots, so leaving a list makes a hole and compaction rewrites the slots. Destroy
 * only queues; EndOfFrame releases what was queued, takes it out of the lists and only then frees
 * it. Anything that frees a component must keep that order.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/EngineModules.h"
#include "engine/platform/Log.h"

namespace df {

Scene* Scene::current_ = nullptr;

Scene::Scene() {
    // The newest scene becomes the current one, the one GameObject::Create uses.
    current_ = this;
    InstallEngineModules(*this);
}

Scene::~Scene() {
    // Last first, so each root leaves the end of the list.
    CompactRoots();
    while (!roots_.empty()) DestroyNow(*roots_.back());
    // DestroyNow only moves objects to the graveyard; this unhooks and frees them while the lists
    // still exist.
    EndOfFrame();
    for (auto& state : routines_) state->root.destroy();
    routines_.clear();
    if (current_ == this) current_ = nullptr;
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // The object's place in objects_, which lets DestroyNow take it out without a search.
    raw->objectIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    // Every object enters as a root, in line with isRoot_ starting true, and gets its parent
    // afterwards.
    AddRoot(*raw);
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

// While a scope is open, Wake queues components instead of waking them, so Awake finds the whole
// build in place. Scopes nest, and only the closing of the outermost one wakes the queue.
Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }

Scene::BuildScope::~BuildScope() {
    if (--scene_.buildDepth_ > 0) return;
    std::vector<Component*> pending;
    // Swapped out first, since an Awake may open another build that fills the list again.
    pending.swap(scene_.pendingAwake_);
    for (Component* c : pending)
        if (!c->dying_) scene_.Activate(*c);
}

// --- lifecycle ----------------------------------------------------------------------------------

void Scene::SlotList::Add(Component& c, int which) {
    // The component's slot and its position here must agree, and items and live keep the same
    // length.
    c.slots_[which] = uint32_t(items.size());
    items.push_back(&c);
    live.push_back(1);
}

void Scene::SlotList::Vacate(size_t index) {
    // A hole instead of an erase, so other components' slots and a pass that is walking the list
    // stay valid.
    items[index] = nullptr;
    live[index] = 0;
    ++holes;
}

void Scene::SlotList::SetLive(const Component& c, int which, bool on) {
    const uint32_t slot = c.slots_[which];
    // Both tests are needed: a component never added still has slot UINT32_MAX, and one already
    // removed finds null in its old slot.
    if (slot < items.size() && items[slot] == &c) live[slot] = on;
}

void Scene::SlotList::Remove(const Component& c, int which) {
    const uint32_t slot = c.slots_[which];
    if (slot < items.size() && items[slot] == &c) Vacate(slot);
}

void Scene::SlotList::CompactIfSparse(int which) {
    // With 10 entries, 5 holes are left alone and 6 bring the list down to 4, in the same order.
    // Entries move, so this must not run while RunHook walks the list.
    if (holes * 2 <= items.size()) return;
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i)
        if (Component* c = items[i]) {
            c->slots_[which] = uint32_t(kept);
            live[kept] = live[i];
            items[kept++] = c;
        }
    items.resize(kept);
    live.resize(kept);
    holes = 0;
}

void Scene::Register(Component& c, std::type_index type, void (*thrower)()) {
    auto found = typeByIndex_.find(type);
    if (found == typeByIndex_.end()) {
        // Each list is allocated on its own, so the pointers kept in typeByIndex_ survive growth
        // of typeLists_.
        typeLists_.push_back(std::make_unique<TypeList>(type, thrower, uint32_t(typeLists_.size())));
        found = typeByIndex_.emplace(type, typeLists_.back().get()).first;
    }
    c.typeList_ = found->second->index;
    found->second->Add(c, Component::kTypeSlot);
}

void Scene::Wake(Component& c) {
    if (buildDepth_ > 0)
        pendingAwake_.push_back(&c);
    else
        Activate(c);
}

void Scene::Activate(Component& c) {
    // Can be called repeatedly: awoken_ lets Awake run once, and enabledCalled_ keeps OnEnable
    // paired with OnDisable.
    if (c.dying_ || !c.gameObject_->activeInHierarchy()) return;
    if (!c.awoken_) {
        if (buildDepth_ > 0) return;  // the pending list wakes it when the build closes
        // Set before Awake, so a hook that toggles the object cannot wake the component twice.
        c.awoken_ = true;
        // Add marks the slot live although Start has not run yet; RunHook's check of started_
        // holds the component back until then.
        if (!(c.unused_ & Component::kUpdate)) updaters_.Add(c, Component::kUpdateSlot);
        if (!(c.unused_ & Component::kFixedUpdate)) fixedUpdaters_.Add(c, Component::kFixedSlot);
        if (!(c.unused_ & Component::kLateUpdate)) lateUpdaters_.Add(c, Component::kLateSlot);
        if (!(c.unused_ & Component::kFrameUpdate)) frameUpdaters_.Add(c, Component::kFrameSlot);
        c.Awake();
    }
    // Checked again because Awake may have disabled the component or deactivated its object.
    if (c.enabled_ && !c.enabledCalled_ && c.gameObject_->activeInHierarchy()) {
        c.enabledCalled_ = true;
        c.OnEnable();
        QueueStart(c);
    }
}

void Scene::Deactivate(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    // Routines end here and do not resume on reactivation. Delayed calls stay until they are
    // cancelled or the component is released.
    StopAllCoroutines(c);
}

void Scene::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStart_.push_back(&c);
}

void Scene::UpdateLive(const Component& c) {
    // The one rule for a live mark. It has to be applied again after each change to started_,
    // enabled_ or the owner's active state, or RunHook passes over a component that should run.
    const bool on = c.started_ && c.isActiveAndEnabled();
    updaters_.SetLive(c, Component::kUpdateSlot, on);
    fixedUpdaters_.SetLive(c, Component::kFixedSlot, on);
    lateUpdaters_.SetLive(c, Component::kLateSlot, on);
    frameUpdaters_.SetLive(c, Component::kFrameSlot, on);
}

void Scene::RunPendingStarts() {
    // A Start may create or enable further components, so batches are taken until none are left.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            if (c->dying_) continue;
            // One that is inactive now drops out of the queue; its next OnEnable queues it again.
            c->startQueued_ = false;
            if (c->started_ || !c->isActiveAndEnabled()) continue;
            // Set together with the live mark before Start runs, so a change made inside Start
            // works from the right state.
            c->started_ = true;
            UpdateLive(*c);
            c->Start();
        }
    }
}

// Calls one per-step hook on the components in a list, in the order they woke. It goes by index,
// because a hook may wake new components and make the vectors move.
template <void (Component::*Hook)(), uint8_t Flag>
void Scene::RunHook(SlotList& list) {
    const size_t count = list.items.size();  // added during the pass: next frame
    for (size_t i = 0; i < count; ++i) {
        // The live bytes lie side by side, so idle components are skipped without touching their
        // memory.
        if (!list.live[i]) continue;
        Component* c = list.items[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        (c->*Hook)();
        // The empty base hook sets this bit when called, so a component that did not override the
        // hook leaves the list after one call.
        if (c->unused_ & Flag) list.Vacate(i);
    }
}

void Scene::Tick(float realSeconds, const std::function<void()>& render) {
    Time::BeginFrame(realSeconds);
    ticksLastFrame_ = 0;
    if (Time::paused()) {
        Time::BeginPausedStep();
        RunPausedStep();
        RunRealTime();
    }
    // A frame may run several ticks or none. Each is a full step with its own input, real-time
    // pass and destruction.
    while (Time::BeginTick()) {
        RunTick();
        Time::EndTick();
        RunRealTime();
        ++ticksLastFrame_;
    }
    Time::EndFrameSteps();
    // Once a frame, after all the steps and before the late hooks lay out and draw the interface.
    RunHook<&Component::FrameUpdate, Component::kFrameUpdate>(frameUpdaters_);
    for (auto& hook : lateHooks) hook(*this);
    if (render) render();
    // After rendering, so what FrameUpdate destroyed is still there for this frame's picture.
    EndOfFrame();
}

void Scene::SampleInput() {
    for (auto& hook : inputHooks) hook(*this);
}

void Scene::RunTick() {
    SampleInput();
    RunPendingStarts();
    Time::inFixedStep = true;
    RunHook<&Component::FixedUpdate, Component::kFixedUpdate>(fixedUpdaters_);
    Time::inFixedStep = false;
    // Starts whatever FixedUpdate created or enabled, so it gets its first Update in this same
    // tick.
    RunPendingStarts();
    RunHook<&Component::Update, Component::kUpdate>(updaters_);
    RunRoutines(Pass::tick);
    RunInvokes();
    for (auto& hook : animationHooks) hook(*this, Clock::scaled);
    // Comes before LateUpdate but only queues, so an object whose time is up still gets this
    // tick's LateUpdate.
    RunDelayedDestroys();
    RunHook<&Component::LateUpdate, Component::kLateUpdate>(lateUpdaters_);
    EndOfFrame();  // what a tick destroyed is gone before the next tick looks
}

// Real-time waits and unscaled tweens, at the real moment the step stands for.
void Scene::RunRealTime() {
    RunRoutines(Pass::realTime);
    for (auto& hook : animationHooks) hook(*this, Clock::unscaled);
    EndOfFrame();
}

// Paused: no scaled time passes, but what reads input (the interface, keys that resume) still runs.
void Scene::RunPausedStep() {
    SampleInput();
    RunPendingStarts();
    RunHook<&Component::Update, Component::kUpdate>(updaters_);
    RunRoutines(Pass::paused);
    RunHook<&Component::LateUpdate, Component::kLateUpdate>(lateUpdaters_);
}

// --- destruction --------------------------------------------------------------------------------

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyRequested_) return;
    if (delaySeconds > 0) {
        // destroyRequested_ stays clear until the delay has passed, so an immediate Destroy still
        // works meanwhile. Several delayed requests do no harm: the first one due sets the flag
        // and later ones return early.
        delayedDestroys_.push_back({object, Time::Now(Clock::scaled) + SecondsToTicks(delaySeconds)});
        return;
    }
    object->destroyRequested_ = true;
    destroyQueue_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->dying_) return;
    // The same component may be queued twice, as dying_ is not set until its release; EndOfFrame
    // skips the second entry.
    componentDestroyQueue_.push_back(component);
}

void Scene::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    const Ticks now = Time::Now(Clock::scaled);
    std::vector<GameObject*> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        // Entries that no longer point at an object are dropped without waiting for their time.
        if (!d.object) return true;
        if (d.at > now) return false;
        due.push_back(d.object);
        return true;
    });
    for (GameObject* object : due) Destroy(object);
}

void Scene::ReleaseComponent(Component& c) {
    if (c.dying_) return;
    // Gives a component removed from an active object its OnDisable. When a whole object goes,
    // DestroyNow has already deactivated it.
    if (c.gameObject_->activeInHierarchy()) Deactivate(c);
    StopAllCoroutines(c);
    // The delayed calls hold a raw owner pointer, so they have to be cancelled before the
    // component is freed.
    if (c.invokeCount_ > 0) CancelInvoke(c, nullptr);
    // OnDestroy pairs with Awake: a component that never woke gets neither.
    if (c.awoken_) c.OnDestroy();
    c.dying_ = true;
}

void Scene::DestroyNow(GameObject& object) {
    if (object.activeInHierarchy_) {
        // Runs OnDisable over the whole subtree, parent last.
        object.activeSelf_ = false;
        object.PropagateActive(false);
    }
    // The list grows while it is walked, which puts each parent ahead of its children.
    std::vector<GameObject*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    // The whole subtree is released before any object leaves objects_, so OnDestroy hooks can
    // still reach their relatives.
    for (GameObject* o : subtree) {
        o->destroyRequested_ = true;
        for (auto& c : o->components_) ReleaseComponent(*c);
    }
    if (Transform* parent = object.transform().parent()) std::erase(parent->children_, &object.transform());
    object.transform().parent_ = nullptr;
    if (object.isRoot_) RemoveRoot(object);
    object.isRoot_ = false;
    for (GameObject* o : subtree) {
        const size_t index = o->objectIndex_;
        // Kept alive in the graveyard, since the hook lists and queues still point at its
        // components.
        graveyard_.push_back(std::move(objects_[index]));
        // The last object fills the gap: taking out index 2 of 5 moves the one at 4 to 2 and
        // updates its index. When the object is itself the last, there is nothing to move.
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->objectIndex_ = index;
        }
        objects_.pop_back();
    }
}

// Takes a leaving component out of every list, so nothing points at it once it is freed.
void Scene::Vacate(Component& c) {
    updaters_.Remove(c, Component::kUpdateSlot);
    fixedUpdaters_.Remove(c, Component::kFixedSlot);
    lateUpdaters_.Remove(c, Component::kLateSlot);
    frameUpdaters_.Remove(c, Component::kFrameSlot);
    typeLists_[c.typeList_]->Remove(c, Component::kTypeSlot);
}

void Scene::EndOfFrame() {
    // Repeats because OnDisable and OnDestroy may queue more destruction.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<GameObject*> objects;
        objects.swap(destroyQueue_);
        // An object may already have gone along with its parent. Its old index is then past the
        // end or holds another object, and the check passes it over.
        for (GameObject* o : objects)
            if (o->objectIndex_ < objects_.size() && objects_[o->objectIndex_].get() == o) DestroyNow(*o);
        std::vector<Component*> components;
        components.swap(componentDestroyQueue_);
        for (Component* c : components) {
            if (c->dying_) continue;
            ReleaseComponent(*c);
            auto& owned = c->gameObject_->components_;
            auto found = std::find_if(owned.begin(), owned.end(), [&](auto& p) { return p.get() == c; });
            // Moved out before the erase, so the component outlives its place in the owner until
            // it has left the lists.
            componentGraveyard_.push_back(std::move(*found));
            owned.erase(found);
        }
    }
    const bool anyGone = !graveyard_.empty() || !componentGraveyard_.empty();
    if (anyGone) {
        const auto gone = [](Component* c) { return c->dying_; };
        // The queues hold raw pointers too, so they are cleared of dying components before
        // anything is freed.
        for (auto* list : {&pendingStart_, &pendingAwake_}) std::erase_if(*list, gone);
        for (auto& object : graveyard_)
            for (auto& c : object->components_) Vacate(*c);
        for (auto& c : componentGraveyard_) Vacate(*c);
    }
    // Hooks left as they were leave holes as well, where nothing is ever destroyed: thousands of
    // monsters would otherwise walk past their sprites' empty places every tick.
    updaters_.CompactIfSparse(Component::kUpdateSlot);
    fixedUpdaters_.CompactIfSparse(Component::kFixedSlot);
    lateUpdaters_.CompactIfSparse(Component::kLateSlot);
    frameUpdaters_.CompactIfSparse(Component::kFrameSlot);
    // Only destruction makes holes in the type lists, so they need no look when nothing has gone.
    if (!anyGone) {
        CompactRoutines();
        return;
    }
    for (auto& typeList : typeLists_) typeList->CompactIfSparse(Component::kTypeSlot);
    // Routine frames are destroyed ahead of the objects they may refer to.
    CompactRoutines();
    // Handles turn null here, when the destructors run; until now a destroyed object still
    // resolved.
    graveyard_.clear();
    componentGraveyard_.clear();
}

// --- lookup -------------------------------------------------------------------------------------

namespace {
GameObject* FindInSubtree(GameObject& object, std::string_view name) {
    // An inactive object hides everything below it. The search goes depth first, with a parent
    // ahead of its children.
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name == name) return &object;
    for (Transform* child : object.transform().children())
        if (GameObject* found = FindInSubtree(child->gameObject(), name)) return found;
    return nullptr;
}
}  // namespace

GameObject* Scene::Find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // For "A/B/C" the root must be named A, and "B/C" is looked up below it. If one root named
        // A has no such path, the next one of that name is tried.
        const std::string_view head = nameOrPath.substr(0, slash);
        for (GameObject* root : roots_)
            if (root && root->activeInHierarchy() && root->name == head)
                if (Transform* t = root->transform().Find(nameOrPath.substr(slash + 1)))
                    if (t->gameObject().activeInHierarchy()) return &t->gameObject();
        return nullptr;
    }
    for (GameObject* root : roots_)
        if (GameObject* found = root ? FindInSubtree(*root, nameOrPath) : nullptr) return found;
    return nullptr;
}

const std::vector<GameObject*>& Scene::roots() const {
    // Callers get a list without null entries.
    CompactRoots();
    return roots_;
}

void Scene::AddRoot(GameObject& object) {
    object.rootSlot_ = roots_.size();
    roots_.push_back(&object);
}

void Scene::SetRoot(GameObject& object, bool isRoot) {
    if (object.isRoot_ == isRoot) return;
    object.isRoot_ = isRoot;
    if (isRoot)
        AddRoot(object);
    else
        RemoveRoot(object);
}

// Leaves a hole, so the others keep their order (finding by name depends on it); the holes go
// once they are half the list.
void Scene::RemoveRoot(GameObject& object) {
    const size_t slot = object.rootSlot_;
    // Makes a repeated removal harmless: the slot no longer holds this object.
    if (slot >= roots_.size() || roots_[slot] != &object) return;
    roots_[slot] = nullptr;
    ++rootHoles_;
    // Holes at the end go at once. Removing B from [A, hole, B] leaves [A] with no holes, so the
    // last entry is a real root, which the destructor's loop relies on.
    while (!roots_.empty() && !roots_.back()) {
        roots_.pop_back();
        --rootHoles_;
    }
    if (rootHoles_ * 2 > roots_.size()) CompactRoots();
}

void Scene::CompactRoots() const {
    if (rootHoles_ == 0) return;
    size_t kept = 0;
    for (GameObject* root : roots_)
        if (root) {
            // Each root's slot follows its new place, or a later RemoveRoot would not find it.
            root->rootSlot_ = kept;
            roots_[kept++] = root;
        }
    roots_.resize(kept);
    rootHoles_ = 0;
}

// --- timed sequences and delayed calls ------------------------------------------------------------

Coroutine Scene::StartCoroutine(Component& owner, Routine routine) {
    if (!owner.gameObject_->activeInHierarchy() || owner.dying_) {
        LogWarningf("cannot start a timed sequence on inactive object \"{}\"", owner.gameObject_->name);
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = nextRoutineId_++;
    state->owner = &owner;
    state->root = routine.Release();
    // An empty routine is turned away before anything is registered.
    if (!state->root) return {};
    state->root.promise().state = state.get();
    state->leaf = state->root;
    RoutineState* raw = state.get();
    // Registered in both lists before the first resume, so the routine can already be stopped from
    // inside that call.
    owner.routines_.push_back(raw);
    routines_.push_back(std::move(state));
    raw->running = true;
    raw->leaf.resume();  // runs up to its first wait, inside this call
    raw->running = false;
    // A routine may finish without waiting at all. Its id is returned all the same, and stopping
    // it later does nothing.
    if (raw->done || raw->stopped) StopState(*raw);
    return {raw->id};
}

void Scene::StopState(RoutineState& state) {
    // The owner is cleared next, so a second call leaves the owner's list alone.
    if (state.owner) std::erase(state.owner->routines_, &state);
    state.owner = nullptr;
    state.stopped = true;  // the frame is freed by the next compaction, never while it runs
    ++routinesStopped_;
}

void Scene::StopCoroutine(Coroutine coroutine) {
    // The list is in the order routines started, so by id: a crowd of them costs a few looks.
    const auto found = std::lower_bound(routines_.begin(), routines_.end(), coroutine.id,
                                        [](const std::unique_ptr<RoutineState>& s, uint64_t id) { return s->id < id; });
    if (found != routines_.end() && (*found)->id == coroutine.id && !(*found)->stopped) StopState(**found);
}

void Scene::StopAllCoroutines(Component& owner) {
    // A copy, because StopState erases from the owner's own list.
    const std::vector<RoutineState*> states = owner.routines_;
    for (RoutineState* state : states) StopState(*state);
}

size_t Scene::runningRoutines() const {
    return size_t(std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->stopped; }));
}

// A wait ends on a later step than the one it began in: scaled waits on ticks, frame and condition
// waits on ticks and paused steps, real-time waits in the real-time pass after each step.
bool Scene::RoutineDue(const RoutineState& s, Pass pass) {
    // A wait that began in step 10 can end in step 11 at the earliest, even if its time is already
    // up.
    if (Time::stepCount <= s.suspendedStep) return false;
    const bool realTime = s.wait == WaitKind::time && s.clock == Clock::unscaled;
    // Real-time waits end only in the real-time pass, and the others only outside it.
    if (realTime != (pass == Pass::realTime)) return false;
    if (realTime) return Time::unscaledTicks >= s.until;
    switch (s.wait) {
        case WaitKind::time: return pass == Pass::tick && Time::scaledTicks >= s.until;
        // A wait without a condition does not end by itself.
        case WaitKind::until: return s.condition && s.condition();
        default: return true;
    }
}

void Scene::RunRoutines(Pass pass) {
    // The real-time pass follows each step, so the walk is skipped when nothing waits on real
    // time.
    const bool anyDue = pass != Pass::realTime || RoutineState::realTimeWaits > 0;
    for (size_t i = 0; anyDue && i < routines_.size(); ++i) {
        // The state is allocated on its own, so this reference holds even when the resumed routine
        // starts others and the list moves.
        RoutineState& s = *routines_[i];
        if (s.stopped || s.done || !RoutineDue(s, pass)) continue;
        s.resumedFromDeadline = s.wait == WaitKind::time;
        // The old wait is cleared before the resume, which may set a new one; clearing it
        // afterwards would wipe that out.
        s.SetWait(WaitKind::none, s.clock);
        s.condition = nullptr;
        s.running = true;
        s.leaf.resume();
        s.running = false;
        s.resumedFromDeadline = false;
        if (s.done || s.stopped) StopState(s);  // stopped: it threw
    }
    CompactRoutines();
}

void Scene::CompactRoutines() {
    if (routinesStopped_ == 0) return;
    // Counted afresh below, so a routine that is stopped but still running makes a later
    // compaction look again.
    routinesStopped_ = 0;
    std::erase_if(routines_, [this](const std::unique_ptr<RoutineState>& s) {
        if (s->stopped && s->running) ++routinesStopped_;  // freed once it has returned
        if (!s->stopped || s->running) return false;
        s->root.destroy();
        return true;
    });
}

void Scene::Invoke(Component& owner, std::string name, float delaySeconds, float repeatSeconds,
                   std::function<void()> call) {
    // Zero marks a call that runs once.
    const Ticks repeat = repeatSeconds > 0 ? SecondsToTicks(repeatSeconds) : 0;
    invokes_.push_back({&owner, std::move(name), Time::Now(Clock::scaled) + SecondsToTicks(delaySeconds), repeat,
                        std::move(call)});
    ++owner.invokeCount_;
}

void Scene::CancelInvoke(Component& owner, const std::string* name) {
    for (auto& e : invokes_)
        if (!e.cancelled && e.owner == &owner && (!name || e.name == *name)) {
            // Only marked, since a call made by RunInvokes may cancel others while the list is
            // being walked; RunInvokes erases them afterwards.
            e.cancelled = true;
            --owner.invokeCount_;
        }
}

bool Scene::IsInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& e) { return !e.cancelled && e.owner == &owner && e.name == name; });
}

void Scene::RunInvokes() {
    const Ticks now = Time::Now(Clock::scaled);
    for (size_t i = 0; i < invokes_.size(); ++i) {
        InvokeEntry& e = invokes_[i];
        if (e.cancelled || e.at > now) continue;
        std::function<void()> call = e.call;  // the call may add invokes and move the list
        if (e.repeat > 0) {
            // Counted from the planned time, so lateness does not add up: due at 100 with a repeat
            // of 10 and run at 103, it is next due at 110. One that has fallen far behind catches
            // up by one call a pass.
            e.at += e.repeat;
        } else {
            // Marked as done before the call runs, so inside it IsInvoking no longer counts this
            // entry and the same name can be scheduled again.
            e.cancelled = true;
            --e.owner->invokeCount_;
        }
        call();
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// --- shorthands ---------------------------------------------------------------------------------

void Destroy(GameObject* object, float delaySeconds) {
    // Goes to the object's own scene, which need not be the current one; null is ignored.
    if (object) object->scene().Destroy(object, delaySeconds);
}
void Destroy(Component* component) {
    if (component) component->scene().Destroy(component);
}

}  // namespace df
