// The voyage between the mothership and the planet: the camera, the space view (background, drifting
// stars, mothership with its flame, hanging point and diamond store, the launch button), the child ship
// with its flames, engine sound and click area, and the planet ground under the base.
#pragma once

namespace df {

class Scene;

// Built after the tree, whose root the camera scales.
void BuildVoyageObjects(Scene& scene);
// Lands the child ship as soon as the scene has started; add it after everything else.
void AddLandedStart(Scene& scene);

}  // namespace df
