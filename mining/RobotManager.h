// The mining robot roster; the robots come later.
#pragma once
#include "engine/core/Component.h"

namespace df {

class RobotManager : public Component {
public:
    static inline RobotManager* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void GetRobots() {}
    void SetRobotsReadyTime() {}
    void EmptyAllRobots() {}
    void UpdateRobotData() {}
};

}  // namespace df
