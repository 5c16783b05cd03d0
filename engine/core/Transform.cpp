/*
 * Keeps a tree of local positions, rotations and scales and derives world values from it on
 * demand. Local setters store a value and mark the object and its descendants dirty; matrices are
 * multiplied only when one is asked for. World setters convert their argument into the parent's
 * space and go through the local setters, so dirty and layout marks are handled in one place.
 * Dirty marks travel down to children, layout marks up to ancestors.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"

namespace df {

void Transform::MarkDirty() {
    if (dirty_) return;  // a dirty transform's children are dirty already
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::MarkLayoutChanged() {
    layoutFlags_ |= kLayoutSelf;
    // Stops at the first ancestor already marked, relying on those above it being marked too.
    // Clearing an ancestor while one below it stays marked would break that.
    for (Transform* up = parent_; up && !(up->layoutFlags_ & kLayoutBelow); up = up->parent_)
        up->layoutFlags_ |= kLayoutBelow;
}

namespace {
// The very same bits: nothing to store and no matrix to make again (a tween at rest sets its value
// on every step). Equal values of other bits (0 and -0) are still stored.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void Transform::SetLocalPosition(Vec3 p) {
    if (SameBits(p, localPosition_)) return;
    // Going from 0 to -0 gets this far but compares equal, so the matrix is remade while the
    // layout stays unmarked.
    if (!(p == localPosition_)) NoteLayoutChange();
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
    if (SameBits(q, localRotation_)) return;
    if (!(q == localRotation_)) NoteLayoutChange();
    localRotation_ = q;
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    if (SameBits(s, localScale_)) return;
    if (!(s == localScale_)) NoteLayoutChange();
    localScale_ = s;
    MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        const Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
        // Asking the parent first cleans the whole chain above, so a clean object never has a
        // dirty ancestor. MarkDirty's early return depends on that.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
        inverseStale_ = true;
    }
    return world_;
}

const Mat4& Transform::worldToLocalMatrix() const {
    // Must come before the test below: this call is what sets inverseStale_ when the matrix was
    // rebuilt.
    const Mat4& world = localToWorldMatrix();
    if (inverseStale_) {
        inverse_ = world.inverse();
        inverseStale_ = false;
    }
    return inverse_;
}

Vec3 Transform::WorldPosition() const {
    const Mat4& m = localToWorldMatrix();
    return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Multiplies scales axis by axis and ignores rotation, so it is exact only while rotated children
// have evenly scaled parents. A scale of 3 under a parent of 2 gives 6.
Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
    // World rotation is parent * local, so the local part is the parent's inverse times q, in that
    // order.
    SetLocalRotation(parent_ ? Quat::Inverse(parent_->rotation()) * q : q);
}

void Transform::Translate(Vec3 delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(Vec3 eulerDegrees, bool worldSpace) {
    const Quat r = Quat::Euler(eulerDegrees);
    // A world turn goes on the left of the rotation, a turn about the object's own axes on the
    // right.
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(Vec3 worldPosition, Vec3 worldUp) {
    const Vec3 direction = worldPosition - position();
    if (direction.sqrMagnitude() > 0) SetRotation(Quat::LookRotation(direction, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a loop
    // Read before relinking, since all three are derived through the old parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // Cleared so that MarkDirty cannot return early and does walk the subtree.
    dirty_ = false;
    MarkDirty();
    MarkLayoutChanged();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3::one();
        // World scale 6 under a parent of 2 becomes local 3. On an axis where the parent's scale
        // is 0 the world value is kept as the local one.
        const auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    }
    owner_->OnHierarchyChanged();
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < int(children_.size()) ? children_[index] : nullptr;
}

Transform* Transform::Find(std::string_view name) const {
    const size_t slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name != head) continue;
        if (slash == std::string_view::npos) return child;
        // A failed search goes on to the next child of the same name, so "a/b" is found even if
        // only the second "a" has a "b".
        if (Transform* found = child->Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal, so the size is the last valid slot: with 4 children,
    // SetAsLastSibling's huge index becomes 3.
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// An object counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace df
