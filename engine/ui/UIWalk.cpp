/*
 * Walks a canvas depth first, calling enter before an element's children and leave after them.
 * Alpha, raycast blocking and clip travel down by value, so a group or mask affects its own
 * subtree and not its siblings. Nested masks are reduced to one upright screen rectangle by
 * ScreenBounds and Intersect.
 */
#include "engine/ui/UIWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace df {
namespace {

struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    RectF clip;
};

struct Walker {
    UIMatrix which;
    const UIVisitor& enter;
    const UIVisitor& leave;

    void Visit(GameObject& object, const Mat4& parentMatrix, Inherited state) const {
        // A panel hidden at scale 0 folds everything under it to a point: nothing there is drawn or hit.
        if (!object.activeInHierarchy() || object.transform().localScale() == Vec3::zero()) return;
        RectTransform* rect = object.GetComponent<RectTransform>();
        if (rect && !rect->laidOut()) return;
        Mat4 plain;
        // A plain object has no rectangle to supply a matrix, so its own is built here and must
        // live until its children are visited.
        if (!rect) {
            const Transform& t = object.transform();
            plain = parentMatrix * Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
        }
        const Mat4& matrix = !rect ? plain : which == UIMatrix::layout ? rect->screenMatrix() : rect->displayMatrix();
        if (const CanvasGroup* group = CanvasGroup::AnyExist() ? object.GetComponent<CanvasGroup>() : nullptr;
            group && group->enabled()) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
            state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
        // The element refers to data that may live only during this call; a visitor must copy what
        // it wants to keep.
        const UIElement element{object, rect, matrix, state.alpha, state.blocksRaycasts,
                                state.clipped ? &state.clip : nullptr};
        if (enter) enter(element);
        // A mask with nothing left open hides everything under it.
        bool open = true;
        if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled() && rect) {
            const RectF own = ScreenBounds(rect->rect(), matrix);
            // state.clip may be both input and output, because Intersect works out the edges
            // before writing.
            open = state.clipped ? Intersect(state.clip, own, state.clip) : (state.clip = own, true);
            // Rectangles that merely touch still intersect, with zero width or height, so the size
            // is checked too.
            open = open && state.clip.width > 0 && state.clip.height > 0;
            state.clipped = true;
        }
        if (open)
            for (Transform* child : object.transform().children()) Visit(child->gameObject(), matrix, state);
        if (leave) leave(element);
    }
};

}  // namespace

void WalkCanvas(Canvas& canvas, UIMatrix which, const UIVisitor& enter, const UIVisitor& leave) {
    Walker{which, enter, leave}.Visit(canvas.gameObject(), Mat4::identity(), {});
}

RectF ScreenBounds(const RectF& r, const Mat4& matrix) {
    // All four corners are needed, since a rotated rectangle can have its extremes at any of them.
    const Vec2 corners[4] = {ToScreen(matrix, {r.x, r.y}), ToScreen(matrix, {r.x + r.width, r.y}),
                             ToScreen(matrix, {r.x + r.width, r.y + r.height}), ToScreen(matrix, {r.x, r.y + r.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Intersect(const RectF& a, const RectF& b, RectF& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 < x0 || y1 < y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace df
