// Any bytes given as the kept round's file are refused with a reason or accepted, and whatever is
// accepted encodes back to the same record and is made playable: nothing negative, the wave
// within a cycle, the cycle, the relic counters and the speed within their ranges.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "flow/GameSpeedManager.h"
#include "flow/RoundRecord.h"
#include "progression/SaveCodec.h"
#include "waves/MonsterManager.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

void CheckPlayable(const df::RoundData& round) {
    namespace R = df::RoundRecord;
    Require(round.coinCount >= 0 && round.diamondCount >= 0 && round.lifeCurrent >= 0);
    Require(round.waveIndex >= 0 && round.waveIndex <= df::MonsterManager::kWavesPerCycle);
    Require(round.roundIndex >= 1 && round.roundIndex <= R::kMaxCycle);
    Require(round.thisGameSpeedState >= 0 &&
            round.thisGameSpeedState <= int32_t(df::GameSpeedManager::GameSpeedState::Pause));
    for (const R::LevelMember& level : R::LevelMembers()) Require(round.*level.member >= 0);
    for (const R::RelicMember& relic : R::RelicMembers())
        Require(round.*relic.member >= 0 && round.*relic.member <= R::kMaxRelicCount);
    Require(R::Sanitized(round) == round);  // once is enough
    R::GlobalWave(round);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto round = df::DecodeRecord<df::RoundData>(std::span<const uint8_t>(data, size), error);
    if (!round) {
        Require(!error.empty());  // a refusal says why
        return 0;
    }
    const auto again = df::DecodeRecord<df::RoundData>(df::EncodeRecord(*round), error);
    Require(again && *again == *round);
    CheckPlayable(df::RoundRecord::Sanitized(*round));
    return 0;
}
