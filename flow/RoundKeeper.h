// Keeps the round in progress across a quit, a crash or a power cut. The round is written to its
// own file when it begins, at every wave's start and at a quit between waves; once it is over the
// file stays, marked returning, until the carried diamonds are saved on the mothership (the wallet
// then removes it). On the next start a kept round is offered: resume it at its wave, or return to
// the mothership, which delivers its carried diamonds; a returning one is delivered at once.
// Quitting or closing the window during a round asks first.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progression/SaveRecords.h"

namespace df {

class ConfirmPanel;

class RoundKeeper : public Component {
public:
    static inline RoundKeeper* instance = nullptr;

    // A resumed wave begins this long after the round is back, so the player sees the field first.
    static constexpr float kResumeCountdownSeconds = 3;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Called by the game as the round moves on.
    void RoundBegun();
    void WaveBeginning();
    // The ship heads home, or the base fell: only the carried diamonds remain to keep.
    void RoundOver();

    void Resume(const RoundData& round);
    void ReturnToMotherShip(const RoundData& round);
    // The quit guard: true when the player is asked first.
    bool AskBeforeQuit();

private:
    Routine OfferWhenTheOpeningIsOver(RoundData round);
    void Offer(const RoundData& round);
    void QuitKeepingTheRound();
    void ApplyLevels(const RoundData& round);

    bool resuming_ = false;
    Ref<ConfirmPanel> quitQuestion_;
};

}  // namespace df
