// A small living scene that exercises every renderer end to end: the planet ground, the base, monsters
// walking in from their spawn circle, a tower that zaps them, particles, a range ring and world text;
// or the mothership among the stars. Art comes from assets/Sprite; a missing sprite is skipped.
#pragma once

namespace df {

class Scene;

enum class DemoView { battlefield, mothership };

void BuildDemoScene(Scene& scene, DemoView view = DemoView::battlefield);

}  // namespace df
