/*
 * Checks the controller of the game state: the upgrade test mode, the start and end of a round,
 * the trips home and the scene reload. Build makes it together with the upgrade tree, waves and
 * speed controllers in one build scope; a test then calls the controller and reads the state and
 * the fields it changed in the others. Tests that loop over states or speeds mostly replace the
 * scene and build again, so no case inherits another's objects. The reload test drops the
 * fixture's scene and works through SceneManager.
 */
#include <gtest/gtest.h>

#include "ads/ADCanvas.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "flow/GameManager.h"
#include "flow/GameSpeedManager.h"
#include "flow/LaunchButton.h"
#include "flow/SpaceRoot.h"
#include "mining/Robot.h"
#include "scene/Listeners.h"
#include "tests/progression/ProgressionSceneTest.h"
#include "upgrades/UpgradeTreeManager.h"
#include "waves/MonsterManager.h"
#include "weapons/GunController.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/LightningFenceController.h"
#include "weapons/MissileLauncherController.h"
#include "weapons/TeslaTowerController.h"

namespace df {
namespace {

using State = GameManager::GameState;

class GameManagerTest : public test::ProgressionSceneTest {
protected:
    // The controller with the components it calls, built as a scene load builds them.
    void Build(State start) {
        // Holds the build open until the method returns, so the tree reference and the start state
        // are already assigned when the components wake.
        Scene::BuildScope build(*scene);
        tree = Make<UpgradeTreeManager>("UpdateManager");
        HearUpgradeTree(*tree);
        waves = Make<MonsterManager>("MonsterManager");
        HearWaves(*waves);
        speed = Make<GameSpeedManager>("GameSpeedManager");
        game = Make<GameManager>("GameManager");
        game->upgradeTreeManager = tree;
        game->thisGameState = start;
    }

    // These point into the current scene. After replacing the scene, call Build again before using
    // them.
    UpgradeTreeManager* tree = nullptr;
    MonsterManager* waves = nullptr;
    GameSpeedManager* speed = nullptr;
    GameManager* game = nullptr;
};

// The objects the upgrade test mode switches off, and one more robot it leaves alone.
class UpdateTestModeTest : public GameManagerTest {
protected:
    void Build(State start) {
        // This outer scope stays open past the one in the base Build, so the switched-off tree and
        // all the fighting objects exist before the controller wakes and looks for them.
        Scene::BuildScope build(*scene);
        GameManagerTest::Build(start);
        // Saved switched off, so a test can tell that waking the controllers switches it on.
        tree->gameObject().SetActive(false);
        fighting = {&waves->gameObject(),
                    &Make<Robot>("Robot")->gameObject(),
                    &Make<GunController>("Gun")->gameObject(),
                    &Make<LightningFenceController>("LightningFence")->gameObject(),
                    &Make<MissileLauncherController>("MissileLuncher")->gameObject(),
                    &Make<LaserSpawnerController>("LaserSpawner")->gameObject(),
                    &Make<TeslaTowerController>("TeslaTower")->gameObject()};
        // Made after the first robot and kept out of the fighting list, because the test mode
        // switches off one robot only.
        secondRobot = &Make<Robot>("Robot2")->gameObject();
    }

    std::vector<GameObject*> fighting;
    GameObject* secondRobot = nullptr;
};

TEST_F(UpdateTestModeTest, SwitchesOffTheFightingObjectsButKeepsTheTree) {
    Build(State::updateTest);
    // No frame has run: the test mode does its switching while the build finishes.
    EXPECT_TRUE(tree->gameObject().activeSelf());
    EXPECT_EQ(UpgradeTreeManager::instance, tree) << "the tree controller woke although it was saved switched off";
    EXPECT_EQ(GameManager::instance, game);
    for (GameObject* object : fighting) EXPECT_FALSE(object->activeSelf()) << object->name;
    EXPECT_TRUE(secondRobot->activeSelf()) << "only the first robot found";
    EXPECT_EQ(game->thisGameState, State::updateTest);
}

TEST_F(UpdateTestModeTest, OtherStatesSwitchNothingOff) {
    for (State start : {State::inSpace, State::playing, State::gameOver}) {
        // The new scene is created before the assignment destroys the old one, and Build then
        // fills in fresh pointers.
        scene = std::make_unique<Scene>();
        Build(start);
        // Build switched the tree off, so it has to be switched on in these states as well.
        EXPECT_TRUE(tree->gameObject().activeSelf());
        for (GameObject* object : fighting) EXPECT_TRUE(object->activeSelf()) << object->name;
    }
}

TEST_F(GameManagerTest, TheFirstFrameSpawnsTheAdCanvas) {
    // Registered before Build, so the template is there when the first frame asks for it. The made
    // object is called "ADCanvas(Clone)" but is looked up below as "ADCanvas", so the controller
    // has to rename it.
    Resources::RegisterTemplate(std::string(GameManager::kAdCanvasTemplate), [] {
        GameObject* made = GameObject::Create("ADCanvas(Clone)");
        made->AddComponent<ADCanvas>();
        return made;
    });
    Build(State::playing);
    // Building alone spawns nothing; the canvas comes with the first frame.
    EXPECT_EQ(scene->Find("ADCanvas"), nullptr);
    Frames(1);
    GameObject* ads = scene->Find("ADCanvas");
    ASSERT_NE(ads, nullptr);
    EXPECT_NE(ads->GetComponent<ADCanvas>(), nullptr);
}

TEST_F(GameManagerTest, ARoundBeginsWithFreshWavesAndGoldPrices) {
    for (State before : {State::inSpace, State::gameOver, State::playing}) {
        scene = std::make_unique<Scene>();
        Build(before);
        Frames(1);
        // Leaves the marks of an earlier round: a late wave and extra settlement entries. A round
        // that didn't clear them would fail the checks below.
        waves->waveIndex = 9;
        waves->AddWaveDataSettlement();
        waves->AddWaveDataSettlement();
        game->GameRoundBegin();
        EXPECT_EQ(game->thisGameState, State::playing);
        EXPECT_EQ(waves->waveIndex, waves->waveIndexStart);
        // One entry and not zero: the list starts again, with the entry for the first wave already
        // in it.
        EXPECT_EQ(waves->waveDataSettlementList.size(), 1u) << "a new settlement list";
        EXPECT_EQ(tree->thisUpdateType, UpgradeTreeManager::UpdateType::temporary);
    }
}

TEST_F(GameManagerTest, GameOverDropsTheRoundsUpgradesAndTheSpeed) {
    struct Case {
        GameSpeedManager::GameSpeedState chosen;
        float timeScale;
    };
    // One case faster than normal and one standing still, as game over has to bring time back from
    // both.
    for (auto [chosen, timeScale] : {Case{GameSpeedManager::GameSpeedState::FourTimes, 4},
                                     Case{GameSpeedManager::GameSpeedState::Pause, 0}}) {
        scene = std::make_unique<Scene>();
        // The levels are static and survive a new scene, so each case has to clear them itself.
        DataManager::ResetStaticState();
        DataManager::gunDamageLevel = 2;
        // Level 2 is what the save holds. The upgrade bought later changes the current level only,
        // so finding 2 again after game over shows that the round's purchase is gone.
        DataManager::SaveData();
        Build(State::playing);
        Frames(1);
        DataManager::UpgradeLevel("gunDamage");  // bought with gold during the round
        // Opened first, so that Hide afterwards is a real change.
        tree->thisUpgradeTreeManagerEnum = UpgradeTreeManager::UpgradeTreeManagerEnum::Show;
        speed->thisGameSpeedState = chosen;
        Time::timeScale = timeScale;

        game->GameOver();
        EXPECT_EQ(game->thisGameState, State::gameOver);
        EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Hide);
        EXPECT_EQ(DataManager::gunDamageLevel, 2) << "the saved level is back";
        EXPECT_EQ(speed->thisGameSpeedState, GameSpeedManager::GameSpeedState::Normal);
        EXPECT_EQ(Time::timeScale, 1);
    }
}

// The base can fall between waves (the developer's D key does it), while the launch-back button is
// up: the lost round takes it down, or it would stay up through the lost panel and into space.
TEST_F(GameManagerTest, GameOverTakesTheLaunchBackButtonDown) {
    Build(State::playing);
    auto* button = Make<LaunchButton>("LunchButton");
    Frames(1);
    button->ShowButton();
    Frames(1);
    // Guards the test: the button must have begun to grow, or a scale of 0 at the end would prove
    // nothing.
    ASSERT_GT(button->transform().localScale().x, 0);
    game->GameOver();
    Frames(1);
    // The flag matters as well as the scale, since a button still scaling could grow back in later
    // frames.
    EXPECT_FALSE(button->scaling);
    EXPECT_EQ(button->transform().localScale().x, 0);
}

TEST_F(GameManagerTest, GameOverWithoutTheOtherControllersStillEndsTheRound) {
    // Made without Build, so the scene has no tree, waves or speed controller and the references
    // to them stay empty.
    game = Make<GameManager>("GameManager");
    game->GameOver();
    EXPECT_EQ(game->thisGameState, State::gameOver);
}

TEST_F(GameManagerTest, TheShipGoesHomeFromEveryState) {
    Build(State::playing);
    Make<SpaceRoot>("SpaceRoot");
    for (State before : {State::playing, State::gameOver, State::updateTest}) {
        // Set again before the second call, because the first has already moved the state to
        // inSpace.
        game->thisGameState = before;
        game->ShipLaunch();
        EXPECT_EQ(game->thisGameState, State::inSpace);
        game->thisGameState = before;
        game->BackToMotherShipButtonClick();
        EXPECT_EQ(game->thisGameState, State::inSpace);
    }
}

TEST_F(GameManagerTest, SettingSailHidesTheTree) {
    // The ship is in space before and after; what setting sail must change is the open tree.
    Build(State::inSpace);
    tree->thisUpgradeTreeManagerEnum = UpgradeTreeManager::UpgradeTreeManagerEnum::Show;
    game->MotherShipSetSail();
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Hide);
    EXPECT_EQ(game->thisGameState, State::inSpace);
}

TEST_F(GameManagerTest, ReloadBuildsTheActiveSceneAgainAtTheEndOfTheFrame) {
    // Destroys the fixture's scene first, so that GameManager::instance can only come from the
    // scene that SceneManager loads.
    scene.reset();
    int builds = 0;
    SceneManager::Register("reload-test", [&builds](Scene& s) {
        ++builds;
        s.CreateGameObject("GameManager")->AddComponent<GameManager>();
    });
    ASSERT_TRUE(SceneManager::LoadNow("reload-test"));
    GameManager* first = GameManager::instance;
    ASSERT_NE(first, nullptr);
    GameManager::ReloadScene();
    // ReloadScene only asks for the reload. The builder runs again in SceneManager::Tick, so the
    // caller's own objects stay alive until then.
    EXPECT_EQ(builds, 1);
    SceneManager::Tick(kFrame);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(SceneManager::activeSceneName(), "reload-test");
    // An address comparison with the first manager would prove nothing, as the new one may be
    // allocated in the same place.
    EXPECT_NE(GameManager::instance, nullptr);
    SceneManager::Unload();
    // Unloading destroys the manager and must clear the static pointer, or it would dangle.
    EXPECT_EQ(GameManager::instance, nullptr);
}

}  // namespace
}  // namespace df
