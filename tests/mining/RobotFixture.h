// The waves' battlefield with the mines and the robot manager of the real scene. The wave director
// is switched off so each test sets the wave state itself.
#pragma once
#include "mining/Mine.h"
#include "mining/Robot.h"
#include "mining/RobotManager.h"
#include "scene/MiningTemplates.h"
#include "tests/waves/WavesFixture.h"

namespace df::test {

struct RobotTest : WavesTest {
    RobotTest() {
        Robot::ResetStaticState();
        DataManager::miningIgnoreMonsterUnlocked = false;
        director->SetEnabled(false);
        director->thisGameState = MonsterManager::GameState::MiningTime;
        BuildMiningObjects(*scene);
        robots = RobotManager::instance;
        Frames(1);  // the manager has started and made the robots of a new game
    }

    // Sets the robot stats, fills the roster up and staggers it as the base does when it switches on.
    void SetRobots(int gold, int diamond) {
        DataManager::miningGoldRobotLevel = gold;
        DataManager::miningDiamondRobotLevel = diamond - 1;  // a new game has one diamond robot
        robots->GetRobots();
        robots->SetRobotsReadyTime();
    }

    Robot* Gold(size_t i) { return robots->goldMiningRobotList.at(i); }
    Robot* Diamond(size_t i) { return robots->diamondMiningRobotList.at(i); }
    bool Shown(Robot* robot) { return robot->robotSprite && robot->robotSprite->enabled(); }

    // Steps until the robot is in the state, at most the given seconds; false if it never got there.
    bool StepUntil(Robot* robot, Robot::RobotState state, float seconds) {
        for (int i = 0; i < int(seconds / 0.02f); ++i) {
            if (robot->thisRobotState == state) return true;
            Frames(1);
        }
        return robot->thisRobotState == state;
    }

    int64_t MinedGoldRecorded() {
        int64_t total = 0;
        for (const WaveDataSettlement& record : director->waveDataSettlementList) total += record.goldFromMine;
        return total;
    }
    int64_t MinedDiamondsRecorded() {
        int64_t total = 0;
        for (const WaveDataSettlement& record : director->waveDataSettlementList) total += record.diamondFromMine;
        return total;
    }

    RobotManager* robots = nullptr;
};

}  // namespace df::test
