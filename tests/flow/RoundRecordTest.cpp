// The record of a round: a member for every level, unlock and relic, and what a damaged or
// hand-written record is made into before it is played.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "flow/GameSpeedManager.h"
#include "flow/RoundRecord.h"
#include "progression/DataManager.h"
#include "relics/RelicManager.h"
#include "waves/MonsterManager.h"

namespace df {
namespace {

namespace R = RoundRecord;

// A stat added to the registry or a relic added to the game must be kept with the round.
TEST(RoundRecordTest, EveryLevelUnlockAndRelicOfTheGameHasItsMember) {
    // The names go into sets, so a key listed twice counts once and the sum at the end compares
    // distinct names.
    std::set<std::string_view> levels, flags, relics;
    for (const R::LevelMember& m : R::LevelMembers()) levels.insert(m.key);
    for (const R::FlagMember& m : R::FlagMembers()) flags.insert(m.key);
    for (const R::RelicMember& m : R::RelicMembers()) relics.insert(m.relicName);
    for (std::string_view key : DataManager::StatKeys()) {
        // A stat key is looked for in the list that matches the field it has. Both checks run for
        // the same key, and a failure prints that key.
        if (DataManager::LevelField(key)) {
            EXPECT_TRUE(levels.contains(key)) << key;
        }
        if (DataManager::UnlockField(key)) {
            EXPECT_TRUE(flags.contains(key)) << key;
        }
    }
    for (std::string_view relic : RelicManager::relicNames) EXPECT_TRUE(relics.contains(relic)) << relic;
    // The relics stand on both sides and cancel out, so this compares levels plus flags with the
    // stat keys. A member whose key is not in the registry makes the left side too large, and a
    // key with neither field makes it too small.
    EXPECT_EQ(levels.size() + flags.size() + relics.size(), DataManager::StatKeys().size() + relics.size());
}

TEST(RoundRecordTest, ADamagedRecordIsMadePlayable) {
    using Speed = GameSpeedManager::GameSpeedState;
    // Both sides are whole records: members not named in the braces keep their defaults, so a
    // repair that disturbs another member fails too.
    struct Case {
        const char* what;
        RoundData in;
        RoundData out;
    };
    // Numbers out of range go to the nearest limit: wave 9999 becomes kWavesPerCycle and -3
    // becomes 0. An unknown speed, 9 or -1, becomes Normal instead.
    const Case cases[] = {
        {"a sound record", {.waveIndex = 7, .roundIndex = 2, .coinCount = 40, .thisGameSpeedState = 1},
         {.waveIndex = 7, .roundIndex = 2, .coinCount = 40, .thisGameSpeedState = 1}},
        {"negative counts", {.coinCount = -5, .diamondCount = INT32_MIN, .lifeCurrent = -1}, {}},
        {"the wave past a cycle", {.waveIndex = 9999}, {.waveIndex = MonsterManager::kWavesPerCycle}},
        {"a wave below 0", {.waveIndex = -3}, {.waveIndex = 0}},
        {"cycle 0", {.roundIndex = 0}, {.roundIndex = 1}},
        {"a cycle no game reaches", {.roundIndex = INT32_MAX}, {.roundIndex = R::kMaxCycle}},
        {"an unknown speed", {.thisGameSpeedState = 9}, {.thisGameSpeedState = int32_t(Speed::Normal)}},
        {"a negative speed", {.thisGameSpeedState = -1}, {.thisGameSpeedState = int32_t(Speed::Normal)}},
        {"x0 stays", {.thisGameSpeedState = int32_t(Speed::Pause)}, {.thisGameSpeedState = int32_t(Speed::Pause)}},
        {"levels and relics", {.gunSpeedLevel = -2, .hammerCount = -1, .shurikenCount = INT32_MAX},
         {.shurikenCount = R::kMaxRelicCount}},
    };
    for (const Case& c : cases) EXPECT_EQ(R::Sanitized(c.in), c.out) << c.what;
}

TEST(RoundRecordTest, TheGlobalWaveCountsSixteenWavesACycle) {
    // Cycles count from 1, so the results fit (roundIndex - 1) * 16 + waveIndex: wave 0 of cycle 2
    // gives 16, as does wave 16 of cycle 1.
    EXPECT_EQ(R::GlobalWave({.waveIndex = 5, .roundIndex = 1}), 5);
    EXPECT_EQ(R::GlobalWave({.waveIndex = 0, .roundIndex = 2}), 16);
    EXPECT_EQ(R::GlobalWave({.waveIndex = 16, .roundIndex = 1}), 16) << "the wave that opens the next cycle";
}

}  // namespace
}  // namespace df
