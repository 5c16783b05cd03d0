/*
 * Rebuilds the frame's draw list from scratch: renderers found in the scene queue their work for
 * the main camera's view, and the queue is then flushed into the list.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace df {

void WorldRenderer::Build(Scene& scene, DrawList& list) {
    list.Clear();
    list.width = Screen::width;
    list.height = Screen::height;
    Camera* camera = Camera::main();
    if (!camera) {
        list.clearColor = Color::black();
        // Emptied so renderersLastFrame gives 0 and no pointers from an earlier build stay behind.
        renderers_.clear();
        return;
    }
    list.clearColor = camera->backgroundColor;
    const RenderView view = RenderView::Of(*camera);
    scene.FindObjectsOfType(renderers_);
    queue_.Clear();
    queue_.SetViewport(view.width, view.height);
    for (Renderer* renderer : renderers_)
        if (renderer->enabled()) renderer->Render(view, queue_);
    queue_.Flush(list);
}

namespace Graphics {
DrawList& frame() {
    // Built on first use, then shared by all callers.
    static DrawList list;
    return list;
}
WorldRenderer& world() {
    static WorldRenderer renderer;
    return renderer;
}
void RenderWorld(Scene& scene) {
    if (enabled) world().Build(scene, frame());
}
}  // namespace Graphics

}  // namespace df
