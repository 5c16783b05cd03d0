// The heads-up display: switches the round's widgets on and off, and holds the handlers of the
// launch-back and options buttons.
#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/resources/Resources.h"

namespace df {

class GameObject;
class GameOverPanel;
class OptionPanel;

class MainCanvas : public Component {
public:
    static inline MainCanvas* instance = nullptr;

    // Set in the scene; any of them may be missing.
    GameOverPanel* gameOverPanel = nullptr;
    OptionPanel* optionPanel = nullptr;
    GameObject* wavePanel = nullptr;
    GameObject* weaponDamageSliderManager = nullptr;
    GameObject* gameSpeedPanel = nullptr;
    GameObject* coinsManager = nullptr;
    GameObject* settlementPanel = nullptr;

    static constexpr std::string_view kRelicBootyTemplate = "Prefab/UI/RelicBootyPanel_prefab";

    // Activates the panels so their own creation steps run and hide them.
    void Awake() override;
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // The relic choice, spawned under the canvas.
    static void SpawnRelicBooty() {
        Instantiate(Resources::LoadTemplate(kRelicBootyTemplate), instance ? &instance->transform() : nullptr);
    }

    void GameRoundBegin();
    void GameRoundEnd();
    void ShipLaunchButtonClick();
    void OptionsButtonClick();
    void ShowCoinManager();
};

}  // namespace df
