#include "scene/MiningScene.h"

#include "progression/DataManager.h"
#include "scene/AdTemplates.h"
#include "scene/MiningTemplates.h"
#include "scene/WeaponsScene.h"

namespace df {
namespace {

// Robot stat levels the round starts with: three gold robots and two diamond robots.
constexpr int kGoldRobotLevel = 3;
constexpr int kDiamondRobotLevel = 1;

}  // namespace

void BuildMiningScene(Scene& scene) {
    DataManager::miningGoldRobotLevel = kGoldRobotLevel;
    DataManager::miningDiamondRobotLevel = kDiamondRobotLevel;
    RegisterAdCanvasTemplate();  // the game state controller spawns it
    BuildWeaponsScene(scene);
    BuildMiningObjects(scene);
}

}  // namespace df
