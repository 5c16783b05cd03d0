// The chosen game speed (x1, x2, x4 or pause), applied as the engine's time scale and shown as a
// label on a tinted background; changed by the two speed buttons and the Tab key.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace df {

class GameObject;
class Image;
class Text;

class GameSpeedManager : public Component {
public:
    enum class GameSpeedState : int32_t { Normal = 0, Double = 1, FourTimes = 2, Pause = 3 };

    static inline GameSpeedManager* instance = nullptr;

    // Set in the scene.
    Text* speedLabel = nullptr;
    GameObject* speedChanger = nullptr;  // the controls shown during a round
    Image* bgImage = nullptr;
    Color normalColor, doubleColor, fourTimesColor;

    GameSpeedState thisGameSpeedState = GameSpeedState::Normal;

    // The localised prefix of the label, read anew each time.
    static std::string speedText();

    void Awake() override { instance = this; }
    void Start() override { UpdateTimeText(); }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void UpdateTimeText();
    // Applies the chosen state's scale, or 0 while the game is paused (PauseManager); returns
    // nothing despite its name.
    void GetCurrentTimeScale();
    // A state applied and shown, without the buttons' shake.
    void SetSpeedState(GameSpeedState state);
    void SpeedDownOrUpButton(bool up);
    // The label is left as it is; a pause still holds.
    void TimeScaleBackToNormal();
    // A slow motion, not a stop; the state stays.
    void GamePause();
    void GameUnPause();
    void ShowSpeedChanger();
    void HideSpeedChanger();

private:
    Color BackgroundOf(GameSpeedState state) const;
};

}  // namespace df
