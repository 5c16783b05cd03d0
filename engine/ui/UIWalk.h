// Visits a canvas's elements in drawing order (parents before children, earlier siblings first),
// carrying what enclosing elements pass down: canvas-group alpha and raycast blocking, mask clips.
#pragma once
#include <functional>

#include "engine/math/Mat4.h"
#include "engine/render/DrawList.h"

namespace df {

class Canvas;
class GameObject;
class RectTransform;

struct UIElement {
    GameObject& object;
    RectTransform* rect;   // null for a plain object inside the canvas
    const Mat4& matrix;    // local canvas units -> screen pixels, origin bottom-left
    float alpha;           // product of the enclosing canvas groups
    bool blocksRaycasts;   // every enclosing canvas group blocks
    const RectF* clip;     // enclosing masks on the screen (origin bottom-left), or null
};

enum class UIMatrix { layout, display };  // hit tests use the layout; drawing adds the display scale

using UIVisitor = std::function<void(const UIElement&)>;
// Skips inactive objects, elements not laid out yet and branches at scale 0. leave runs once an
// element's children are done.
void WalkCanvas(Canvas& canvas, UIMatrix which, const UIVisitor& enter, const UIVisitor& leave = {});

// The screen box around an element's rectangle under a matrix.
RectF ScreenBounds(const RectF& rect, const Mat4& matrix);
bool Intersect(const RectF& a, const RectF& b, RectF& out);

}  // namespace df
