// A test scene: the battlefield demo under the heads-up widgets, each caught in a typical moment
// (double speed, a wave clock part drained, the opening conversation, a hint and the banner).
#pragma once

namespace df {

class Scene;

void BuildHudScene(Scene& scene);

}  // namespace df
