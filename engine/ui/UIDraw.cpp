#include "engine/ui/UIDraw.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIWalk.h"

namespace df {
namespace {

// A panel shown by scale has nothing to draw while its scale is 0.
bool IsFlat(const Mat4& m) { return std::fabs(m.at(0, 0) * m.at(1, 1) - m.at(0, 1) * m.at(1, 0)) < 1e-9f; }

template <typename T, typename Call>
void ForEachEnabled(GameObject& object, Call&& call) {
    const auto& components = object.components();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* c = dynamic_cast<T*>(components[i].get()); c && c->isActiveAndEnabled()) call(*c);
}

}  // namespace

void BuildUIDrawList(Scene& scene, DrawList& list) {
    const float height = float(Screen::height);
    // Graphics go down as an element is entered; a control's overlay (a caret) once its children are drawn.
    const auto visit = [&](auto drawEach) {
        return [&, drawEach](const UIElement& e) {
            if (!e.rect || e.alpha <= 0 || IsFlat(e.matrix)) return;
            RectF flipped;
            if (e.clip) flipped = {e.clip->x, height - (e.clip->y + e.clip->height), e.clip->width, e.clip->height};
            UIDrawContext context{list, e.matrix, e.alpha, e.clip ? &flipped : nullptr, height};
            drawEach(e.object, context);
        };
    };
    const auto graphics = [](GameObject& o, UIDrawContext& c) { ForEachEnabled<Graphic>(o, [&](Graphic& g) { g.Draw(c); }); };
    const auto overlays = [](GameObject& o, UIDrawContext& c) {
        ForEachEnabled<Selectable>(o, [&](Selectable& s) { s.DrawOverlay(c); });
    };
    for (Canvas* canvas : SortedCanvases(scene)) WalkCanvas(*canvas, UIMatrix::display, visit(graphics), visit(overlays));
}

}  // namespace df
