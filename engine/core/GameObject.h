// A named node of the scene with a transform and components.
#pragma once
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"

namespace df {

class Scene;
class Template;

// Dense numbers for the exact component types, so a lookup by base type reads a table instead of
// running dynamic_cast on every component it passes.
namespace ComponentTypes {
uint32_t Register(std::type_index type);
template <typename T>
uint32_t IdOf() {
    static const uint32_t id = Register(std::type_index(typeid(T)));
    return id;
}
constexpr int32_t kUnknown = INT32_MIN, kNotA = INT32_MIN + 1;
template <typename T>
inline std::vector<int32_t> offsets;  // by exact type: where T sits inside it, kNotA, or kUnknown
// The T inside c, or null; the answer for each exact type is worked out once.
template <typename T>
T* Cast(Component* c) {
    std::vector<int32_t>& table = offsets<T>;
    const uint32_t id = c->typeId();
    if (id == 0) return dynamic_cast<T*>(c);
    if (id >= table.size()) table.resize(id + 1, kUnknown);
    int32_t& offset = table[id];
    if (offset == kUnknown) {
        T* cast = dynamic_cast<T*>(c);
        offset = cast ? int32_t(reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(c)) : kNotA;
    }
    return offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}
}  // namespace ComponentTypes

// Aligned to a cache line, with what every physics step reads (flags, parent, position, scale) at the
// front, so walking thousands of monsters touches one line of each object.
class alignas(64) GameObject final : public Object {
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool isRoot_ = true;  // every object starts as a root of its scene
    Transform transform_;

public:
    DF_POOLED_ALLOCATION

    // Made in the current scene, under parent when given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyRequested() const { return destroyRequested_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->unused_ = Component::UnusedHooks<T>();
        T* raw = component.get();
        Attach(std::move(component), std::type_index(typeid(T)), &ThrowNullOf<T>, ComponentTypes::IdOf<T>());
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* found = ComponentTypes::Cast<T>(c.get())) return found;
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (T* found = ComponentTypes::Cast<T>(c.get())) out.push_back(found);
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const Transform* child : transform_.children())
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The template that built this object, so copies are built the same way.
    const Template* sourceTemplate = nullptr;

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (const Transform* child : transform_.children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }
    template <typename T>
    [[noreturn]] static void ThrowNullOf() {
        throw static_cast<T*>(nullptr);
    }
    void Attach(std::unique_ptr<Component> component, std::type_index type, void (*thrower)(), uint32_t typeId);
    void OnHierarchyChanged();
    void PropagateActive(bool parentActive);

    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
    size_t objectIndex_ = 0;
    size_t rootSlot_ = 0;  // in the scene's roots while isRoot_
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace df
