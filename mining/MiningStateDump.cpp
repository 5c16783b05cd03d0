/*
 * Registers a callback that reads the robots and delivery totals when it runs, so nothing is
 * gathered beforehand.
 */
#include "mining/MiningStateDump.h"

#include "engine/platform/StateDump.h"
#include "mining/Robot.h"
#include "mining/RobotManager.h"

namespace df {
namespace {

nlohmann::json RobotStates(const std::vector<Ref<Robot>>& robots) {
    nlohmann::json states = nlohmann::json::array();
    // Null entries are skipped, so a position in the array need not match the one in the list.
    for (const Robot* robot : robots)
        if (robot) states.push_back(int(robot->thisRobotState));
    return states;
}

}  // namespace

void RegisterMiningStateDump() {
    StateDump::Register("mining", [] {
        nlohmann::json section = {{"goldFromMining", Robot::goldDelivered},
                                  {"diamondsFromMining", Robot::diamondsDelivered}};
        // Without a manager the section still carries the two totals and leaves out the state
        // arrays.
        if (const RobotManager* robots = RobotManager::instance) {
            section["goldRobotStates"] = RobotStates(robots->goldMiningRobotList);
            section["diamondRobotStates"] = RobotStates(robots->diamondMiningRobotList);
        }
        return section;
    });
}

}  // namespace df
