// The mining robots of the base: adds them up to the robot stats, staggers their departures, passes
// on new stat values, and removes them all when play on the planet ends. It sits at the base, and
// new robots start at its position.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace df {

class Robot;

class RobotManager : public Component {
public:
    static inline RobotManager* instance = nullptr;
    // A guard against a tampered save asking for millions of robots.
    static constexpr int kMaxRobotsPerKind = 1000;

    std::vector<Ref<Robot>> goldMiningRobotList;
    std::vector<Ref<Robot>> diamondMiningRobotList;

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void GetRobots();
    void UpdateRobotData();
    void SetRobotsReadyTime();
    void EmptyAllRobots();
};

}  // namespace df
