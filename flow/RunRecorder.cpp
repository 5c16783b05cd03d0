/*
 * Sums up a round from the live managers and adds it to the run history. GameManager's
 * roundBeganAt is both the start time and the mark that a round is still to be recorded.
 */
#include "flow/RunRecorder.h"

#include "engine/time/Time.h"
#include "flow/GameManager.h"
#include "progression/CoinsManager.h"
#include "progression/SaturatingMath.h"
#include "relics/RelicManager.h"
#include "waves/MonsterManager.h"

namespace df::RunRecorder {

RunRecord FinishedRun(RunRecord::Ending ending, float roundSeconds) {
    RunRecord run;
    run.ending = ending;
    if (const MonsterManager* director = MonsterManager::instance) {
        // The settlement list's length is taken as the wave reached, so the list must still be
        // filled when this runs.
        run.wave = int32_t(director->waveDataSettlementList.size());
        for (const WaveDataSettlement& wave : director->waveDataSettlementList)
            run.gold = SaturatingAdd(run.gold, SaturatingAdd(wave.goldFromMonster, wave.goldFromMine));
    }
    // Read from the wallet, so the run must be recorded before the diamonds are moved out of it.
    if (const CoinsManager* wallet = CoinsManager::instance) run.diamonds = wallet->diamondCount;
    if (RelicManager* relics = RelicManager::instance)
        for (std::string_view name : RelicManager::relicNames)
            if (const int32_t* count = relics->CounterOf(name)) run.relics = SaturatingAdd(run.relics, *count);
    run.seconds = roundSeconds;
    return run;
}

void RoundEnded(RunRecord::Ending ending) {
    GameManager* game = GameManager::instance;
    if (!game || !game->roundBeganAt) return;
    // Unscaled time does not run faster at a higher game speed: begun at 100 and ended at 460
    // gives 360 seconds.
    RunHistory::AddRun(FinishedRun(ending, Time::unscaledTime() - *game->roundBeganAt));
    // Emptying the start time makes a second call for the same round return early.
    game->roundBeganAt.reset();
}

}  // namespace df::RunRecorder
