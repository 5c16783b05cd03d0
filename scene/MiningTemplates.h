// The mining pieces of a battlefield: the robot templates "Robots/RobotGold" and
// "Robots/RobotDiamond" with their to-mine and back looks, the gold and diamond mines at their
// places, the robot manager at the base (wired into it), and the "mining" section of the dump.
#pragma once

namespace df {

class Scene;

void BuildMiningObjects(Scene& scene);

}  // namespace df
