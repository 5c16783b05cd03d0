// Position, rotation and scale in a parent-child hierarchy; world values are derived and cached.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Mat4.h"

namespace df {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    void SetLocalScale(float s) { SetLocalScale({s, s, s}); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }

    Vec3 position() const { return parent_ ? WorldPosition() : localPosition_; }
    Quat rotation() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 forward() const { return rotation() * Vec3::forward(); }

    const Mat4& localToWorldMatrix() const;
    const Mat4& worldToLocalMatrix() const;
    Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }

    void Translate(Vec3 delta, bool worldSpace = false);
    void Rotate(Vec3 eulerDegrees, bool worldSpace = false);
    void LookAt(Vec3 worldPosition, Vec3 worldUp = Vec3::up());

    Transform* parent() const { return parent_; }
    Transform& root();
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(std::string_view name) const;  // a direct child, or a path "a/b"
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(int(1 << 30)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& other) const;

    // For the interface's layout pass, which skips what did not change: whether this object's local
    // values, activity or place in the hierarchy changed since the pass last cleared it, and whether
    // something below it did. A mark reaches every ancestor.
    bool layoutChanged() const { return layoutFlags_ & kLayoutSelf; }
    bool layoutChangedBelow() const { return layoutFlags_ & kLayoutBelow; }
    void MarkLayoutChanged();
    void ClearLayoutFlags() { layoutFlags_ = 0; }

private:
    friend class Scene;
    enum : uint8_t { kLayoutSelf = 1, kLayoutBelow = 2 };
    void MarkDirty();
    Vec3 WorldPosition() const;  // through the parent's matrix
    // A marked object's ancestors know already, so a moving object pays one test per move.
    void NoteLayoutChange() {
        if (!(layoutFlags_ & kLayoutSelf)) MarkLayoutChanged();
    }

    // What a moving object reads and writes first; the children and the cached matrix after.
    Transform* parent_ = nullptr;
    Vec3 localPosition_;
    mutable bool dirty_ = true;
    mutable bool inverseStale_ = true;  // world_ changed since inverse_ was taken
    uint8_t layoutFlags_ = kLayoutSelf;
    Vec3 localScale_{1, 1, 1};
    Quat localRotation_;
    GameObject* owner_;
    std::vector<Transform*> children_;
    mutable Mat4 world_;
    mutable Mat4 inverse_;  // kept: objects placed in world space ask their parent for it every step
};

}  // namespace df
