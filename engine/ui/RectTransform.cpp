/*
 * Resolves anchors, pivot, size delta and anchored position into a local rectangle and the
 * Transform's local position, which other code may also move directly. Setters run through Edit:
 * Sync takes up such outside moves, the change is made, Apply lays the element out against its
 * parent's rectangle, and Changed marks the layout when something differs. The last written
 * position and its anchor reference are remembered to tell an outside move from the element's own.
 * Corners and hit tests rest on matrices handed in separately, so they need SetMatrices to have
 * run.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/GameObject.h"

namespace df {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* found = object.GetComponent<RectTransform>()) return *found;
    return *object.AddComponent<RectTransform>();
}

GameObject* CreateUIObject(std::string name, Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->AddComponent<RectTransform>();
    return object;
}

void RectTransform::Awake() { Changed(); }

void RectTransform::Changed() { transform().MarkLayoutChanged(); }

void RectTransform::SetDisplayScale(float scale) {
    // An unchanged scale returns early, which spares a layout pass when the same value is set
    // repeatedly.
    if (scale == displayScale_) return;
    displayScale_ = scale;
    Changed();
}

RectF RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    const RectTransform* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    // This is the parent's rectangle as last resolved, so parents must be laid out before their
    // children. Without a parent RectTransform it is empty and the anchors add nothing.
    return parentRect ? parentRect->rect_ : RectF{};
}

Vec2 RectTransform::AnchorReference(const RectF& parent) const {
    const float x0 = parent.x + anchorMin_.x * parent.width, x1 = parent.x + anchorMax_.x * parent.width;
    const float y0 = parent.y + anchorMin_.y * parent.height, y1 = parent.y + anchorMax_.y * parent.height;
    // The pivot picks a point between the two anchors: in a parent from -100 to 100, anchors 0 and
    // 1 with pivot 0.25 give -100 + 200 * 0.25 = -50.
    return {x0 + (x1 - x0) * pivot_.x, y0 + (y1 - y0) * pivot_.y};
}

Vec2 RectTransform::anchoredPosition() const {
    if (!synced_) return Vec2(transform().localPosition()) - AnchorReference(ParentRect());
    const Vec2 local(transform().localPosition());
    // A local position other than the one last written means outside code moved the element, so
    // the answer is worked out from where it now stands.
    return local == writtenLocal_ ? anchoredPosition_ : local - writtenReference_;
}

void RectTransform::Sync() {
    if (!synced_) writtenReference_ = AnchorReference(ParentRect());
    const Vec2 local(transform().localPosition());
    // Uses the reference of the last layout, not a fresh one: measured against a parent resized
    // since, the outside move would pick up the anchor's shift as well.
    if (!synced_ || !(local == writtenLocal_)) anchoredPosition_ = local - writtenReference_;
    synced_ = true;
    writtenLocal_ = local;
}

void RectTransform::Apply() {
    // Must come before the position is written below, or an outside move would be overwritten and
    // lost.
    Sync();
    const RectF parent = ParentRect();
    const Vec2 span{(anchorMax_.x - anchorMin_.x) * parent.width, (anchorMax_.y - anchorMin_.y) * parent.height};
    const Vec2 size = span + sizeDelta_;
    // The pivot is the local origin: a 200 x 100 size with pivot (0.5, 0) spans x from -100 to 100
    // and y from 0 to 100.
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const Vec2 reference = AnchorReference(parent);
    const Vec2 local = reference + anchoredPosition_;
    const Vec3 current = transform().localPosition();
    // Depth is kept, since layout settles only x and y.
    if (!(Vec2(current) == local)) transform().SetLocalPosition({local.x, local.y, current.z});
    writtenLocal_ = local;
    writtenReference_ = reference;
}

void RectTransform::ApplyAsCanvas(Vec2 size, const Mat4& matrix) {
    // A canvas takes its size straight from the caller, with the anchors and pivot centred and no
    // parent consulted.
    anchorMin_ = anchorMax_ = pivot_ = {0.5f, 0.5f};
    sizeDelta_ = size;
    anchoredPosition_ = {};
    rect_ = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    synced_ = true;
    // Records the position as it stands, so the next Sync does not take it for an outside move.
    writtenLocal_ = Vec2(transform().localPosition());
    SetMatrices(matrix, matrix);
}

void RectTransform::SetMatrices(const Mat4& screen, const Mat4& display) {
    screen_ = screen;
    display_ = display;
    laidOut_ = true;
}

// Every setter: takes up others' moves, changes, lays the element out in its parent at once, and
// marks it for the layout pass when its rectangle or placing came out different.
template <typename Change>
void RectTransform::Edit(Change change) {
    // Taken before Sync, so an outside move it picks up counts as a difference too. The rectangle
    // is compared as well because a parent's new size can alter it with all five values unchanged.
    const Vec2 before[] = {anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_};
    const RectF rectBefore = rect_;
    // Needed before the change: Apply syncs again, and with an outside move still pending it would
    // replace a newly set anchored position.
    Sync();
    change();
    Apply();
    const Vec2 after[] = {anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_};
    if (!std::equal(std::begin(before), std::end(before), std::begin(after)) || !(rect_ == rectBefore)) Changed();
}

void RectTransform::SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Edit([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vec2 pivot) {
    Edit([&] { pivot_ = pivot; });
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Edit([&] { anchoredPosition_ = position; });
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    Edit([&] { sizeDelta_ = sizeDelta; });
}

Vec2 RectTransform::offsetMin() const {
    const Vec2 p = anchoredPosition();
    // The low corner measured from the anchors: position 10 with size delta 100 and pivot 0.5
    // gives -40, and offsetMax gives 60.
    return {p.x - sizeDelta_.x * pivot_.x, p.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    const Vec2 p = anchoredPosition();
    return {p.x + sizeDelta_.x * (1 - pivot_.x), p.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // Read before the edit so the opposite corner stays where it is.
    const Vec2 max = offsetMax();
    Edit([&] {
        // The size delta comes first because the position is derived from it. Moving the low
        // offset from -40 to 0 with the high one at 60 gives size delta 60 and, at pivot 0.5,
        // position 30.
        sizeDelta_ = max - offset;
        anchoredPosition_ = {offset.x + sizeDelta_.x * pivot_.x, offset.y + sizeDelta_.y * pivot_.y};
    });
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 min = offsetMin();
    Edit([&] {
        sizeDelta_ = offset - min;
        anchoredPosition_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
    });
}

void RectTransform::SetSize(Vec2 size) {
    const RectF parent = ParentRect();
    // Takes off what the anchors already span: with anchors 0 and 1 in a parent 200 wide, a width
    // of 150 needs a size delta of -50. A later parent resize changes the size again when the
    // anchors are apart.
    SetSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * parent.width,
                  size.y - (anchorMax_.y - anchorMin_.y) * parent.height});
}

void RectTransform::FillParent() {
    Edit([&] {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {};
        anchoredPosition_ = {};
    });
}

void RectTransform::GetScreenCorners(Vec2 (&corners)[4]) const {
    const RectF& r = rect_;
    // Runs bottom-left, top-left, top-right, bottom-right, which is not the order
    // UIDrawContext::Quad takes.
    corners[0] = ToScreen(screen_, {r.x, r.y});
    corners[1] = ToScreen(screen_, {r.x, r.y + r.height});
    corners[2] = ToScreen(screen_, {r.x + r.width, r.y + r.height});
    corners[3] = ToScreen(screen_, {r.x + r.width, r.y});
}

Vec2 RectTransform::screenCenter() const {
    // The middle of the rectangle, which differs from the element's position unless the pivot is
    // centred.
    return ToScreen(screen_, {rect_.x + rect_.width * 0.5f, rect_.y + rect_.height * 0.5f});
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
    // The element's plane seen straight on: the x and y rows of its matrix, depth dropped.
    const float a = screen_.at(0, 0), b = screen_.at(0, 1), c = screen_.at(1, 0), d = screen_.at(1, 1);
    const float det = a * d - b * c;
    // A scale of 0 or a plane seen edge-on flattens the element to a line or point, which has no
    // inverse; local is then left untouched.
    if (std::fabs(det) < 1e-9f) return false;
    const float x = screen.x - screen_.at(0, 3), y = screen.y - screen_.at(1, 3);
    // Inverts the 2 x 2 part after removing the translation: at scale 2 and translation (100, 50),
    // screen (120, 70) leaves (20, 20), and 2 * 20 / 4 gives local (10, 10).
    local = {(d * x - b * y) / det, (a * y - c * x) / det};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    // An element never laid out has no matrix to test against, so that check comes first; an empty
    // rectangle contains nothing.
    return laidOut_ && ScreenPointToLocal(screen, local) && rect_.width > 0 && rect_.height > 0 &&
           rect_.Contains(local);
}

}  // namespace df
