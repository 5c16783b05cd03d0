/*
 * Holds the current game state and runs the steps that go with a change of it. Awake publishes the
 * instance and points CurrentGameState at this object's field; OnDestroy withdraws both.
 * GameRoundBegin and GameOver write the state first and then tell the other managers, skipping
 * those that are absent. The trip home and the final departure are handed to SpaceRoot without
 * touching the state here.
 */
#include "flow/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "flow/GameSpeedManager.h"
#include "flow/GameStateDump.h"
#include "flow/LaunchButton.h"
#include "flow/RoundKeeper.h"
#include "flow/SpaceRoot.h"
#include "mining/Robot.h"
#include "upgrades/ContainerBase.h"
#include "upgrades/UpgradeTreeManager.h"
#include "waves/MonsterManager.h"
#include "waves/SettlementPanel.h"
#include "weapons/GunController.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/LightningFenceController.h"
#include "weapons/MissileLauncherController.h"
#include "weapons/TeslaTowerController.h"

namespace df {
namespace {

// Switches off at most one object of the type; a scene without one is left as it is.
template <typename T>
void DeactivateFirstOf(Scene& scene) {
    if (T* found = scene.FindObjectOfType<T>()) found->gameObject().SetActive(false);
}

}  // namespace

void GameManager::Awake() {
    // The tree controller must be alive even when its object was saved switched off.
    if (upgradeTreeManager) upgradeTreeManager->gameObject().SetActive(true);
    instance = this;
    // A pointer to the field, not a copy: later writes to thisGameState show through it without
    // further notice.
    CurrentGameState::owner = &thisGameState;
    ContainerBase::setSailBought.Subscribe(*this, [this] { MotherShipSetSail(); });
    // Tested once, on the value set in the scene; entering updateTest later does not switch these
    // objects off.
    if (thisGameState == GameState::updateTest) SwitchOffFightingObjects();
    RegisterGameStateDump();
}

void GameManager::SwitchOffFightingObjects() {
    Scene& s = scene();
    DeactivateFirstOf<MonsterManager>(s);
    DeactivateFirstOf<Robot>(s);
    DeactivateFirstOf<GunController>(s);
    DeactivateFirstOf<LightningFenceController>(s);
    DeactivateFirstOf<MissileLauncherController>(s);
    DeactivateFirstOf<LaserSpawnerController>(s);
    DeactivateFirstOf<TeslaTowerController>(s);
}

void GameManager::Start() {
    if (GameObject* ads = Instantiate(Resources::LoadTemplate(kAdCanvasTemplate))) ads->name = "ADCanvas";
}

void GameManager::OnDestroy() {
    // Each pointer is cleared only while it is still this object's own, so a manager that has
    // already taken over keeps its registration.
    if (instance == this) instance = nullptr;
    if (CurrentGameState::owner == &thisGameState) CurrentGameState::owner = nullptr;
}

void GameManager::GameRoundBegin() {
    // Set before the managers are told, so whatever they run already sees the round as playing.
    thisGameState = GameState::playing;
    // Unscaled time keeps game speed out of the round's length: 60 real seconds at ×4 count as 60,
    // not 240.
    roundBeganAt = Time::unscaledTime();
    if (MonsterManager::instance) MonsterManager::instance->ResetData();
    if (upgradeTreeManager) upgradeTreeManager->BecomeTemporaryUpgrade();
    if (RoundKeeper::instance) RoundKeeper::instance->RoundBegun();
}

void GameManager::GameOver() {
    thisGameState = GameState::gameOver;
    // A base lost between waves leaves no way back up: the ship is brought home from the lost panel.
    if (LaunchButton::instance) LaunchButton::instance->HideButton();
    if (upgradeTreeManager) {
        upgradeTreeManager->HidePanel();
        upgradeTreeManager->GetBaseData();
    }
    // A round lost at ×2 or ×4 would otherwise carry that speed into the settlement.
    if (GameSpeedManager::instance) GameSpeedManager::instance->TimeScaleBackToNormal();
    if (SettlementPanel::instance) SettlementPanel::instance->ShowSettlement();
}

void GameManager::ShipLaunch() { thisGameState = GameState::inSpace; }

// Does nothing without a SpaceRoot. The launch has to be started before its animation can be
// skipped.
void GameManager::BackToMotherShipButtonClick() {
    if (!SpaceRoot::instance) return;
    SpaceRoot::instance->ShipLaunch();
    SpaceRoot::instance->SkipBackAnimation();
}

void GameManager::MotherShipSetSail() {
    if (UpgradeTreeManager::instance) UpgradeTreeManager::instance->HidePanel();
    if (SpaceRoot::instance) SpaceRoot::instance->MotherShipSetSail();
}

// Loads the active scene again by name, so its objects are built anew, while static data that no
// object resets survives.
void GameManager::ReloadScene() { SceneManager::LoadScene(SceneManager::activeSceneName()); }

std::string_view GameManager::GameStateName(GameState state) {
    switch (state) {
        case GameState::inSpace: return "inSpace";
        case GameState::playing: return "playing";
        case GameState::gameOver: return "gameOver";
        case GameState::updateTest: return "updateTest";
    }
    // Reached only by a value outside the enum, since each named state returns above.
    return "unknown";
}

}  // namespace df
