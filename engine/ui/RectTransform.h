// Where an interface element sits inside its parent's rectangle, in canvas units with y up.
// The object's Transform holds the pivot: its local position is the pivot's place relative to the
// parent's pivot, so the Transform's scale and rotation turn the rectangle about the pivot, and
// transform().position() is the pivot in screen pixels. Moving the Transform directly moves the element.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Mat4.h"
#include "engine/render/DrawList.h"

namespace df {

class RectTransform final : public Component {
public:
    // The object's own, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;  // the pivot relative to the anchors' reference point
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);

    // Edges relative to the anchors: lower-left and upper-right.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // The size delta that makes the rectangle this big under the current anchors.
    void SetSize(Vec2 size);
    // Anchored to the parent's corners with no offsets: the parent's whole rectangle.
    void FillParent();

    RectF rect() const { return rect_; }  // in local canvas units, relative to the pivot
    Vec2 size() const { return {rect_.width, rect_.height}; }

    // As of the last layout pass.
    bool laidOut() const { return laidOut_; }
    const Mat4& screenMatrix() const { return screen_; }    // local units -> screen pixels, origin bottom-left
    const Mat4& displayMatrix() const { return display_; }  // the same with displayScale, for drawing
    void GetScreenCorners(Vec2 (&corners)[4]) const;         // bottom-left, top-left, top-right, bottom-right
    Vec2 screenCenter() const;
    bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;  // false when the element is flat (scale 0)
    bool ContainsScreenPoint(Vec2 screen) const;

    // Drawn on top of the Transform's scale and left out of hit tests, so a pressed button can give
    // a little without slipping out from under the pointer.
    float displayScale() const { return displayScale_; }
    void SetDisplayScale(float scale);

    void Awake() override;

private:
    friend class Canvas;

    RectF ParentRect() const;
    Vec2 AnchorReference(const RectF& parent) const;
    void Sync();   // takes up a move of the Transform made by other code
    void Apply();  // rectangle and local position from the anchors and the parent's rectangle
    void ApplyAsCanvas(Vec2 size, const Mat4& matrix);
    void SetMatrices(const Mat4& screen, const Mat4& display);
    void Changed();  // the next layout pass redoes this element and everything under it
    template <typename Change>
    void Edit(Change change);

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_, sizeDelta_{100, 100};
    RectF rect_{-50, -50, 100, 100};
    Vec2 writtenLocal_, writtenReference_;  // what Apply last wrote, to notice others' moves
    bool synced_ = false;
    bool laidOut_ = false;
    float displayScale_ = 1;
    Mat4 screen_, display_;
};

// A new object with a RectTransform, under parent when given.
GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);

// Screen pixels (origin bottom-left) of a local point under an element's matrix.
inline Vec2 ToScreen(const Mat4& matrix, Vec2 local) {
    const Vec3 p = matrix.MultiplyPoint({local.x, local.y, 0});
    return {p.x, p.y};
}

}  // namespace df
