/*
 * Keeps one list for each robot kind and fills it up to a count read from the stats. Start creates
 * the robots before staggering them, because the delays are spread over the robots present. Robots
 * added by a later GetRobots have no extra delay until SetRobotsReadyTime runs again.
 */
#include "mining/RobotManager.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "mining/Robot.h"
#include "progression/DataManager.h"

namespace df {
namespace {

int RobotCount(std::string_view stat) {
    const float value = DataManager::getCurrentValueByString(stat);
    // Written as a negation so that NaN, which fails every comparison, also ends at the cap. Below
    // 1001 the cast to int is in range and drops the fraction: 2.7 gives 2 robots.
    if (!(value < float(RobotManager::kMaxRobotsPerKind + 1))) {
        LogWarningf("\"{}\" asks for {} robots; {} are made", stat, value, RobotManager::kMaxRobotsPerKind);
        return RobotManager::kMaxRobotsPerKind;
    }
    return value > 0 ? int(value) : 0;
}

void FillUp(std::vector<Ref<Robot>>& robots, int count, const char* templatePath, Transform& parent) {
    while (int(robots.size()) < count) {
        GameObject* made = Instantiate(Resources::LoadTemplate(templatePath), &parent);
        Robot* robot = made ? made->GetComponent<Robot>() : nullptr;
        if (!robot) {
            if (made) Destroy(made);
            // Leaving here also ends the loop, which could not finish while the list fails to
            // grow.
            return;  // the missing template has been logged
        }
        made->transform().SetLocalPosition(Vec3::zero());
        robots.push_back(robot);
    }
}

void Stagger(const std::vector<Ref<Robot>>& robots) {
    // Three robots make four slots, so their delays are 0, 0.5 and 1 second; the extra slot keeps
    // every delay under 2 seconds.
    const float slots = float(robots.size() + 1);
    for (size_t i = 0; i < robots.size(); ++i)
        if (Robot* robot = robots[i]) robot->SetReadyTime(2.0f * float(i) / slots);
}

}  // namespace

void RobotManager::Start() {
    GetRobots();
    SetRobotsReadyTime();
}

// Robots are only ever added here; lowering a stat leaves the extra robots working.
void RobotManager::GetRobots() {
    FillUp(goldMiningRobotList, RobotCount("miningGoldRobot"), Robot::kGoldTemplatePath, transform());
    FillUp(diamondMiningRobotList, RobotCount("miningDiamondRobot"), Robot::kDiamondTemplatePath, transform());
}

void RobotManager::UpdateRobotData() {
    for (const auto* list : {&goldMiningRobotList, &diamondMiningRobotList})
        for (Robot* robot : *list)
            if (robot) robot->GetData();
}

void RobotManager::SetRobotsReadyTime() {
    Stagger(goldMiningRobotList);
    Stagger(diamondMiningRobotList);
}

void RobotManager::EmptyAllRobots() {
    for (const auto* list : {&goldMiningRobotList, &diamondMiningRobotList})
        for (Robot* robot : *list)
            if (robot) Destroy(&robot->gameObject());
    // Empty lists let a later GetRobots build the full number again.
    goldMiningRobotList = {};
    diamondMiningRobotList = {};
}

}  // namespace df
