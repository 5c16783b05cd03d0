// The round report: a title with the wave reached, then one row per completed wave popping in, in a
// view that scrolls through every wave of the run, a totals row and, after a lost base, what the loss
// cost. Closing it after a lost round opens the game-over panel. After a return it stands aside,
// smaller, so the ship flying home and the launch button stay in sight and in reach.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/math/Vec.h"

namespace df {

class ScrollRect;
class Text;
class WaveDataSettlementContainer;

// What the round's waves brought, summed.
struct SettlementTotals {
    int32_t goldFromMonster = 0, goldFromMine = 0, diamondFromMine = 0;
};

class SettlementPanel : public Component {
public:
    static inline SettlementPanel* instance = nullptr;
    static constexpr float kStartDelay = 1;
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kRowSeconds = 0.25f;
    static constexpr float kRowPopSeconds = 0.15f;
    static constexpr float kRowStep = 90;  // canvas units between rows

    // Set in the scene; the row template is copied from a template and kept inactive.
    WaveDataSettlementContainer* waveDataSettlementContainerTemplate = nullptr;
    std::vector<WaveDataSettlementContainer*> containers;
    Text* titleText = nullptr;
    ScrollRect* rowsView = nullptr;                     // its content holds the rows
    WaveDataSettlementContainer* totalsRow = nullptr;   // shown once every row is in
    Text* lossText = nullptr;                           // shown after a lost base
    Vec2 asidePosition;                                 // where it stands in space, and at what scale
    Signal<> closedAfterLoss;  // the report of a lost round is closed: the game-over panel follows
    float asideScale = 1;

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void Hide();
    void Show();
    // The scale the panel grows to where it stands now.
    float shownScale() const { return shownScale_; }
    void ShowSettlement();
    void CloseButton();

    // "Made it to wave 3!" in the player's language; a lost base gets a sober title instead.
    static std::string TitleOf(int32_t waves, bool baseStood = true);
    // "Diamonds kept: 7   lost: 8".
    static std::string LossLineOf(int32_t kept, int32_t lost);
    SettlementTotals totals() const;

private:
    Routine ReportSequence();
    float shownScale_ = 1;
    void AddRow(int32_t index);
    void ShowTotals();
    void SetContentRows(size_t rows);
};

}  // namespace df
