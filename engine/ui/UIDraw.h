// The interface's part of the frame's draw list, appended after the world's.
#pragma once

namespace df {

class Scene;
struct DrawList;

// Every visible element of every canvas, in drawing order, clipped by its masks. Vertices are in
// screen pixels with the origin top-left; Screen::height flips the canvases' y-up space.
void BuildUIDrawList(Scene& scene, DrawList& list);

}  // namespace df
