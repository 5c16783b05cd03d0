// The game state every subsystem asks before it acts, and the steps that change it together with
// their fixed companions: a round beginning or lost, the ship sent home, the final departure, the reload.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "progression/GameState.h"

namespace df {

class UpgradeTreeManager;

class GameManager : public Component {
public:
    using GameState = df::GameState;

    static inline GameManager* instance = nullptr;
    UpgradeTreeManager* upgradeTreeManager = nullptr;  // set in the scene
    GameState thisGameState = GameState::playing;  // its start value is a scene setting
    std::optional<float> roundBeganAt;  // real time of the landing; none once the run is in the history

    static constexpr std::string_view kAdCanvasTemplate = "Prefab/UI/ADCanvas";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GameRoundBegin();
    void GameOver();
    void ShipLaunch();
    void BackToMotherShipButtonClick();
    void MotherShipSetSail();
    // Uses nothing of the instance, so a wipe reloads even where no controller is left.
    static void ReloadScene();

    static std::string_view GameStateName(GameState state);

private:
    void SwitchOffFightingObjects();
};

}  // namespace df
