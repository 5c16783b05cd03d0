// The record of a round in progress (RoundData): taken from the live game, and made safe to play
// from a file that may have been damaged or written by hand.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "progression/SaveRecords.h"

namespace df::RoundRecord {

// The members that carry a live field's name: "<stat key>Level", "<stat key>Unlocked" and
// "<relic name>Count".
struct LevelMember {
    std::string_view key;
    int32_t RoundData::*member;
};
struct FlagMember {
    std::string_view key;
    bool RoundData::*member;
};
struct RelicMember {
    std::string_view relicName;
    int32_t RoundData::*member;
};
const std::vector<LevelMember>& LevelMembers();
const std::vector<FlagMember>& FlagMembers();
const std::vector<RelicMember>& RelicMembers();

// No cycle this far is reached in play; every monster count is multiplied by it.
inline constexpr int32_t kMaxCycle = 100;
// Far beyond a real round; the relic weapons fire that many at once.
inline constexpr int32_t kMaxRelicCount = 1000;

// The round as it stands now, from the managers that exist. shipReturning: it is over and only
// its carried diamonds are still on their way.
RoundData Capture(bool shipReturning);
// Counts, levels and counters at least 0, the wave within a cycle, the cycle from 1, relic
// counters and cycles bounded, and a known game speed. Life is bounded when applied.
RoundData Sanitized(RoundData round);
// The global wave number of the record, as the wave label shows it less one.
int32_t GlobalWave(const RoundData& round);

}  // namespace df::RoundRecord
