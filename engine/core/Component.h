// Behaviour attached to a GameObject; the engine calls its hooks in the frame loop.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace df {

class GameObject;
class Transform;
class Scene;
struct PointerEvent;

// Aligned to a cache line: the frame loop reads the flags and the owner from the first one.
class alignas(64) Component : public Object {
public:
    DF_POOLED_ALLOCATION

    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && inActiveHierarchy_; }

    // Lifecycle hooks. A hook a type leaves as it is never enters the frame loop (see UnusedHooks);
    // one left as it is by other means costs nothing after its first call.
    // FixedUpdate, Update and LateUpdate run once a gameplay tick; while the game is paused Update and
    // LateUpdate run once a frame with deltaTime 0. FrameUpdate runs once a display frame, paused or
    // not, for interface animation on real time.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() { unused_ |= kUpdate; }
    virtual void FixedUpdate() { unused_ |= kFixedUpdate; }
    virtual void LateUpdate() { unused_ |= kLateUpdate; }
    virtual void FrameUpdate() { unused_ |= kFrameUpdate; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Clicks on this object's 2D click area.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

    // Interface pointer events; return true when handled, else the event goes to the parent.
    virtual bool OnPointerEnter(PointerEvent&) { return false; }
    virtual bool OnPointerExit(PointerEvent&) { return false; }
    virtual bool OnPointerDown(PointerEvent&) { return false; }
    virtual bool OnPointerUp(PointerEvent&) { return false; }
    virtual bool OnPointerClick(PointerEvent&) { return false; }

    // Timed sequences, stopped when the object is deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Calls delayed by name, on scaled time. Use DF_INVOKE(Method, delay) to pass the method by name.
    void Invoke(std::string name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    uint64_t creationOrder() const { return creationOrder_; }
    uint32_t typeId() const { return typeId_; }  // see ComponentTypes

private:
    friend class GameObject;
    friend class Scene;
    enum : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kFrameUpdate = 8 };
    // The per-step hooks that neither T nor any class between it and Component declares: most
    // components (widgets, sprites, labels) have none of them and stay out of the hook lists.
    template <typename T>
    static constexpr uint8_t UnusedHooks() {
        using Hook = void (Component::*)();
        return (std::is_same_v<decltype(&T::Update), Hook> ? kUpdate : 0) |
               (std::is_same_v<decltype(&T::FixedUpdate), Hook> ? kFixedUpdate : 0) |
               (std::is_same_v<decltype(&T::LateUpdate), Hook> ? kLateUpdate : 0) |
               (std::is_same_v<decltype(&T::FrameUpdate), Hook> ? kFrameUpdate : 0);
    }

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, kept so every step's moves cost no call
    uint64_t creationOrder_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool dying_ = false;
    bool inActiveHierarchy_ = true;  // the owner's activeInHierarchy, kept here so the loop need not read it
    uint8_t unused_ = 0;
    uint32_t typeId_ = 0;
    // Where this component sits in the scene's hook lists and in its type's list.
    enum { kUpdateSlot, kFixedSlot, kLateSlot, kFrameSlot, kTypeSlot };
    uint32_t slots_[5] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
    uint32_t typeList_ = 0;
    std::vector<RoutineState*> routines_;
    int invokeCount_ = 0;
};

#define DF_INVOKE(method, delay) Invoke(#method, (delay), [this] { method(); })

}  // namespace df
