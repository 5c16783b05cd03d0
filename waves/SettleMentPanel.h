// The round report: a title with the wave reached, then one row per completed wave popping in.
// Closing it after a lost round opens the game-over panel.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace df {

class Text;
class WaveDataSettleMentContainer;

class SettleMentPanel : public Component {
public:
    static inline SettleMentPanel* instance = nullptr;
    static constexpr float kStartDelay = 1;
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kRowSeconds = 0.25f;
    static constexpr float kRowPopSeconds = 0.15f;
    static constexpr float kRowStep = 90;  // canvas units between rows

    // Set in the scene; the row template is copied from a template and kept inactive.
    WaveDataSettleMentContainer* waveDataSettleMentContainerTemplate = nullptr;
    std::vector<WaveDataSettleMentContainer*> containers;
    Text* titleText = nullptr;

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void Hide();
    void Show();
    void ShowSettleMent();
    void CloseButton();

    // "Made it to wave 3!" in the player's language.
    static std::string TitleOf(int32_t waves);

private:
    Routine ReportSequence();
    void AddRow(int32_t index);
};

}  // namespace df
