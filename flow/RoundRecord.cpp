/*
 * Sorts the members of RoundData into level, unlock and relic tables by matching their names and
 * types against the live registries. Capture and Sanitized walk these tables, and so does the code
 * that restores a round, so a new member with a fitting name is handled without a line of its own.
 * The tables pair a name with a member pointer, which lets the same entry read or write any
 * record.
 */
#include "flow/RoundRecord.h"

#include <algorithm>
#include <string>

#include "flow/GameSpeedManager.h"
#include "progression/CoinsManager.h"
#include "progression/DataManager.h"
#include "progression/SaturatingMath.h"
#include "relics/RelicManager.h"
#include "waves/Base.h"
#include "waves/MonsterManager.h"

namespace df::RoundRecord {
namespace {

constexpr auto& kMembers = RecordFormat<RoundData>::members;

// The members named "<prefix><suffix>" holding a field of type Field, as prefix and member.
template <typename Field, typename Entry>
std::vector<Entry> MembersEndingWith(std::string_view suffix, bool (*wanted)(std::string_view prefix)) {
    std::vector<Entry> found;
    for (const auto& member : kMembers) {
        // get_if is null when the member has another type, so a bool whose name ends in "Level" is
        // passed over.
        const auto* field = std::get_if<Field RoundData::*>(&member.field);
        if (!field || !member.name.ends_with(suffix)) continue;
        // With the suffix "Level", a member "rangeLevel" would give the prefix "range", which is
        // kept only if the registry knows that key.
        const std::string_view prefix = member.name.substr(0, member.name.size() - suffix.size());
        if (wanted(prefix)) found.push_back({prefix, *field});
    }
    return found;
}

// Only keys with a live field get into the table, which is why users of the table dereference
// LevelField without a null check.
bool IsLevelKey(std::string_view key) { return DataManager::LevelField(key) != nullptr; }
bool IsUnlockKey(std::string_view key) { return DataManager::UnlockField(key) != nullptr; }
bool IsRelicName(std::string_view name) {
    return std::find(RelicManager::relicNames.begin(), RelicManager::relicNames.end(), name) !=
           RelicManager::relicNames.end();
}

}  // namespace

const std::vector<LevelMember>& LevelMembers() {
    // Built on the first call and kept, so later calls cost no search and the returned reference
    // stays valid.
    static const auto members = MembersEndingWith<int32_t, LevelMember>("Level", IsLevelKey);
    return members;
}

const std::vector<FlagMember>& FlagMembers() {
    static const auto members = MembersEndingWith<bool, FlagMember>("Unlocked", IsUnlockKey);
    return members;
}

const std::vector<RelicMember>& RelicMembers() {
    // The name check matters here: coinCount ends in "Count" too, but "coin" has to be a relic
    // name to be taken.
    static const auto members = MembersEndingWith<int32_t, RelicMember>("Count", IsRelicName);
    return members;
}

// A manager that does not exist leaves its members at RoundData's defaults.
RoundData Capture(bool shipReturning) {
    RoundData round;
    round.shipReturning = shipReturning;
    round.diamondsInventoryCount = DataManager::diamondsInventoryCount;
    if (const MonsterManager* waves = MonsterManager::instance) {
        round.waveIndex = waves->waveIndex;
        round.roundIndex = waves->roundIndex;
    }
    if (const CoinsManager* wallet = CoinsManager::instance) {
        round.coinCount = wallet->coinCount;
        round.diamondCount = wallet->diamondCount;
    }
    if (const Base* base = Base::instance) round.lifeCurrent = base->lifeCurrent;
    if (const GameSpeedManager* speed = GameSpeedManager::instance)
        round.thisGameSpeedState = int32_t(speed->thisGameSpeedState);
    for (const LevelMember& level : LevelMembers()) round.*level.member = *DataManager::LevelField(level.key);
    for (const FlagMember& flag : FlagMembers()) round.*flag.member = *DataManager::UnlockField(flag.key);
    if (const RelicManager* relics = RelicManager::instance)
        for (const RelicMember& relic : RelicMembers()) round.*relic.member = *relics->CounterOf(relic.relicName);
    return round;
}

RoundData Sanitized(RoundData round) {
    round.coinCount = std::max(round.coinCount, 0);
    round.diamondCount = std::max(round.diamondCount, 0);
    // The upper end is included, so a waveIndex equal to kWavesPerCycle is kept.
    round.waveIndex = std::clamp(round.waveIndex, 0, MonsterManager::kWavesPerCycle);
    round.roundIndex = std::clamp(round.roundIndex, 1, kMaxCycle);
    round.lifeCurrent = std::max(round.lifeCurrent, 0.0f);
    using Speed = GameSpeedManager::GameSpeedState;
    // The test relies on Normal being the lowest speed and Pause the highest; a speed added
    // outside that span would be reset to Normal here.
    if (round.thisGameSpeedState < int32_t(Speed::Normal) || round.thisGameSpeedState > int32_t(Speed::Pause))
        round.thisGameSpeedState = int32_t(Speed::Normal);
    // Levels get only a lower bound here; the upper one is applied when the round is resumed.
    for (const LevelMember& level : LevelMembers()) round.*level.member = std::max(round.*level.member, 0);
    for (const RelicMember& relic : RelicMembers())
        round.*relic.member = std::clamp(round.*relic.member, 0, kMaxRelicCount);
    return round;
}

int32_t GlobalWave(const RoundData& round) {
    // Worked out in 64 bits so the product cannot overflow before it is saturated. If a cycle had
    // 10 waves, waveIndex 3 in cycle 2 would give 3 + 10 * 1 = 13.
    return SaturateToInt32(int64_t(round.waveIndex) + int64_t(MonsterManager::kWavesPerCycle) * (round.roundIndex - 1));
}

}  // namespace df::RoundRecord
