// Builds the world part of a frame's draw list: every active renderer, seen through the main camera.
#pragma once
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"

namespace df {

class Scene;
class Renderer;

class WorldRenderer {
public:
    // Clears the list, sizes it to the screen and fills it; with no camera it is left empty.
    void Build(Scene& scene, DrawList& list);
    size_t renderersLastFrame() const { return renderers_.size(); }

private:
    std::vector<Renderer*> renderers_;
    RenderQueue queue_;
};

// The draw list of the frame being made. The world hook clears and fills it after LateUpdate;
// the interface's hook appends to it after that; the backend submits it.
namespace Graphics {
DrawList& frame();
WorldRenderer& world();
// Headless runs that show nothing may switch building off.
inline bool enabled = true;
void RenderWorld(Scene& scene);
}  // namespace Graphics

}  // namespace df
