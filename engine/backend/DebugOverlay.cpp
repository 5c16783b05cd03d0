/*
 * Smooths the frame time handed to Measure and, while visible, has Append print it with the
 * scene's counts on a dark panel at the top left of the draw list.
 */
#include "engine/backend/DebugOverlay.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/render/TextLayout.h"

namespace df {
namespace {
constexpr float kSmoothing = 0.1f;
constexpr float kTextHeightShare = 0.022f;  // of the view's height
}  // namespace

void DebugOverlay::Measure(float frameSeconds) {
    // The first positive sample is taken whole, later ones move the figure a tenth of the way:
    // 0.016 then 0.026 gives 0.017.
    frameSeconds_ = frameSeconds_ <= 0 ? frameSeconds : frameSeconds_ + (frameSeconds - frameSeconds_) * kSmoothing;
}

void DebugOverlay::Append(DrawList& list, const Scene& scene, int drawCalls, const std::string& rendererName) {
    if (!visible) return;
    const float ms = frameSeconds_ * 1000.0f;
    // Built before the panel is added, so the triangle count leaves out the overlay's own.
    const std::string text =
        fmt::format("{:.1f} ms  {:.0f} fps\nticks {}\nobjects {}\ndraw calls {}  triangles {}\n{} {}x{}", ms,
                    ms > 0 ? 1000.0f / ms : 0.0f, scene.ticksLastFrame(), scene.objectCount(), drawCalls,
                    list.triangleCount(), rendererName, list.width, list.height);
    // A 720 high view gives 15 pixels; the floor of 10 keeps small views readable.
    const int pixelSize = std::max(10, int(float(list.height) * kTextHeightShare));
    const float pad = float(pixelSize) * 0.5f;
    LayoutText(text, pixelSize, false, TextAlignment::Left, 1, measure_);
    const float width = measure_.width + pad * 2, height = measure_.height + pad * 2;
    const Vec2 panel[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    list.SetState(0, BlendMode::alpha);
    list.AddQuad(panel, {0, 0, 1, 1}, Color(0, 0, 0, 0.6f));
    AppendScreenText(list, text, pad, pad, pixelSize, Color::Hex(0x9dffb0));
}

}  // namespace df
