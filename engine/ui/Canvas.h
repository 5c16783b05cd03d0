// A screen-space interface root: its rectangle is the whole screen in canvas units, a 1920 x 1080
// reference resolution scaled uniformly by the screen height. Canvases draw in sortingOrder.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Mat4.h"

namespace df {

class RectTransform;

class Canvas final : public Component {
public:
    int sortingOrder = 0;
    Vec2 referenceResolution{1920, 1080};

    float scaleFactor() const;  // screen pixels per canvas unit
    Vec2 size() const;          // the screen in canvas units
    bool isRootCanvas() const;  // false for a canvas inside another, which lays out as a plain element

    void Awake() override;
    void OnEnable() override;

    // Lays out what changed in this canvas since its last layout (everything, the first time):
    // rectangles, local positions and screen matrices.
    void Layout();

private:
    static void LayoutChildren(Transform& parent, const Mat4& screen, const Mat4& display, bool parentChanged);
};

// Root canvases that are active and enabled, first drawn first: by sortingOrder, then creation.
std::vector<Canvas*> SortedCanvases(Scene& scene);
// The frame's layout of every canvas; runs after the frame's steps.
void LayoutUI(Scene& scene);
// Lays out again when a step has run since the last layout, so a hit test in a tick sees that
// tick's interface, whatever the frame boundaries.
void LayoutUIIfStale(Scene& scene);
// Screen pixels per canvas unit for an element: its canvas's, else (or for null) the 1920 x 1080 reference's.
float CanvasScaleOf(const GameObject* element);

}  // namespace df
