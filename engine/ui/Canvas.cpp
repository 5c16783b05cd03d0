#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace df {

float Canvas::scaleFactor() const {
    return referenceResolution.y > 0 && Screen::height > 0 ? float(Screen::height) / referenceResolution.y : 1.0f;
}

Vec2 Canvas::size() const {
    const float scale = scaleFactor();
    return {float(Screen::width) / scale, float(Screen::height) / scale};
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

void Canvas::Awake() { RectTransform::Of(gameObject()); }

// Laid out afresh: the screen may have changed while it was off.
void Canvas::OnEnable() { transform().MarkLayoutChanged(); }

void Canvas::Layout() {
    const float scale = scaleFactor();
    const Vec3 centre{float(Screen::width) * 0.5f, float(Screen::height) * 0.5f, 0};
    // The canvas's own Transform maps canvas units to screen pixels, so world positions under it are pixels.
    // A new screen size moves or scales it, which marks it changed.
    Transform& own = transform();
    if (!(own.position() == centre)) own.SetPosition(centre);
    if (!(own.localScale() == Vec3{scale, scale, 1})) own.SetLocalScale({scale, scale, 1});
    if (!own.layoutChanged() && !own.layoutChangedBelow()) return;
    const Mat4 matrix = Mat4::TRS(centre, Quat::identity(), {scale, scale, 1});
    if (own.layoutChanged()) RectTransform::Of(gameObject()).ApplyAsCanvas(size(), matrix);
    LayoutChildren(own, matrix, matrix, own.layoutChanged());
    own.ClearLayoutFlags();
}

// A changed element is laid out with everything under it; an unchanged one is only passed through
// on the way to a change below it, and an untouched branch is not visited at all.
void Canvas::LayoutChildren(Transform& parent, const Mat4& screen, const Mat4& display, bool parentChanged) {
    for (Transform* child : parent.children()) {
        GameObject& object = child->gameObject();
        const bool changed = parentChanged || child->layoutChanged();
        if (!changed && !child->layoutChangedBelow()) continue;
        if (!object.activeInHierarchy()) {
            child->ClearLayoutFlags();  // marked again when it comes back
            continue;
        }
        RectTransform* rect = object.GetComponent<RectTransform>();
        Mat4 ownScreen, ownDisplay;
        if (rect && !changed) {
            ownScreen = rect->screen_;
            ownDisplay = rect->display_;
        } else {
            if (rect) rect->Apply();
            const Vec3 position = child->localPosition(), scale = child->localScale();
            const Quat rotation = child->localRotation();
            ownScreen = screen * Mat4::TRS(position, rotation, scale);
            ownDisplay = display * Mat4::TRS(position, rotation, rect ? scale * rect->displayScale_ : scale);
            if (rect) rect->SetMatrices(ownScreen, ownDisplay);
        }
        LayoutChildren(*child, ownScreen, ownDisplay, changed);
        child->ClearLayoutFlags();
    }
}

std::vector<Canvas*> SortedCanvases(Scene& scene) {
    std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](Canvas* c) { return !c->enabled() || !c->isRootCanvas(); });
    // Creation order is kept among equal orders.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

namespace {
const Scene* laidOutScene = nullptr;
int64_t laidOutAtStep = -1;
}  // namespace

void LayoutUI(Scene& scene) {
    for (Canvas* canvas : SortedCanvases(scene)) canvas->Layout();
    laidOutScene = &scene;
    laidOutAtStep = Time::stepCount;
}

void LayoutUIIfStale(Scene& scene) {
    if (laidOutScene != &scene || laidOutAtStep != Time::stepCount) LayoutUI(scene);
}

float CanvasScaleOf(const GameObject* element) {
    if (const Canvas* canvas = element ? element->GetComponentInParent<Canvas>() : nullptr) return canvas->scaleFactor();
    return Screen::height > 0 ? float(Screen::height) / 1080.0f : 1.0f;
}

}  // namespace df
