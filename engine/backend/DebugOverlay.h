// The F3 overlay: frame time, physics steps, object count and draw calls, drawn over everything.
#pragma once
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"

namespace df {

class Scene;

class DebugOverlay {
public:
    bool visible = false;

    void Measure(float frameSeconds);  // smoothed over a few frames so the figure can be read
    void Append(DrawList& list, const Scene& scene, int drawCalls, const std::string& rendererName);

private:
    float frameSeconds_ = 0;
    TextLayout measure_;
};

}  // namespace df
