/*
 * Attaches components to objects and carries the active state down the tree. An object is active
 * when its own flag and its parent's active state are both on; SetActive and a change of parent
 * both end in PropagateActive, which updates the cached flags and has the scene run the hooks.
 */
#include "engine/core/GameObject.h"

#include <unordered_map>

#include "engine/core/Scene.h"

namespace df {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Scene::current()->CreateGameObject(std::move(name), parent);
}

GameObject::GameObject(Scene& scene, std::string name_) : transform_(*this), name(std::move(name_)), scene_(&scene) {}

GameObject::~GameObject() = default;

uint32_t ComponentTypes::Register(std::type_index type) {
    static std::unordered_map<std::type_index, uint32_t> ids;
    // A type already in the map keeps its number, since emplace then inserts nothing; new ones get
    // 1, 2, 3 and so on.
    return ids.emplace(type, uint32_t(ids.size() + 1)).first->second;  // 0 is left for "unknown"
}

void GameObject::Attach(std::unique_ptr<Component> component, std::type_index type, void (*thrower)(),
                        uint32_t typeId) {
    Component& c = *component;
    // The owner, the flags and the place in components_ are set before Wake, which may run Awake
    // at once, and Awake may use any of them.
    c.gameObject_ = this;
    c.transform_ = &transform_;
    c.typeId_ = typeId;
    c.inActiveHierarchy_ = activeInHierarchy_;
    c.creationOrder_ = scene_->nextCreationOrder_++;
    components_.push_back(std::move(component));
    scene_->Register(c, type, thrower);
    scene_->Wake(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* parent = transform_.parent();
    PropagateActive(!parent || parent->gameObject().activeInHierarchy_);
}

void GameObject::PropagateActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Nothing below can change either, so the walk stops here. A child switched off by its own
    // flag stays off when its parent comes on.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (auto& c : components_) {
        c->inActiveHierarchy_ = now;
        scene_->UpdateLive(*c);
    }
    // Children copy the list first: a hook may reparent or add objects.
    const std::vector<Transform*> children = transform_.children();
    if (now) {
        transform_.MarkLayoutChanged();  // laid out again: it missed what changed while it was off
        // By index with the size read each round, because a hook may add components and move the
        // vector. Switching on goes from parent to children, switching off from children to
        // parent.
        for (size_t i = 0; i < components_.size(); ++i) scene_->Activate(*components_[i]);
        for (Transform* child : children) child->gameObject().PropagateActive(true);
    } else {
        for (Transform* child : children) child->gameObject().PropagateActive(false);
        for (size_t i = 0; i < components_.size(); ++i) scene_->Deactivate(*components_[i]);
    }
}

void GameObject::OnHierarchyChanged() {
    const Transform* parent = transform_.parent();
    // The root list is put right before any hook runs; an object without a parent counts as having
    // an active one.
    scene_->SetRoot(*this, parent == nullptr);
    PropagateActive(!parent || parent->gameObject().activeInHierarchy_);
}

}  // namespace df
