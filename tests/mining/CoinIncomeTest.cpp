// Gold from dead monsters reaches the wallet only through coins, exactly as the settlement
// records count it.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/platform/StateDump.h"
#include "mining/Coin.h"
#include "tests/waves/WavesFixture.h"

namespace df::test {
namespace {

TEST_F(WavesTest, EveryCoinOfTheDeadArrivesAndPaysWhatTheRecordsCount) {
    // The collected count is static, so it is reset to cover this test's coins alone.
    Coin::ResetStaticState();
    const int gold = wallet->coinCount;
    RegisterMonsterTemplate("rich", [] {
        MonsterTemplateData data = Walker(1);
        // Half coins cannot be paid: 2 per monster would make 16 and 3 would make 24. The expected
        // 20 therefore shows that the fractions are not lost between deaths.
        data.monsterValue = 2.5f;
        return data;
    }());
    for (int i = 0; i < 8; ++i) {
        // Two rows of four at z 3 and -3, with x running from -1.5 to 1.5, so no two monsters
        // share a spot.
        Monster* monster = Spawn("rich", {float(i % 4) - 1.5f, 0, i < 4 ? 3.0f : -3.0f});
        ASSERT_NE(monster, nullptr);
        monster->Hit(1);
    }
    Seconds(6);
    EXPECT_EQ(scene->FindObjectsOfType<Coin>().size(), 0u) << "every coin reached the base";
    // The records are the reference. The coin counter, the state dump and the wallet's gain must
    // each equal their sum.
    int64_t recorded = 0;
    for (const WaveDataSettlement& record : director->waveDataSettlementList) recorded += record.goldFromMonster;
    EXPECT_EQ(recorded, 20) << "eight monsters worth 2.5 pay 20 whole coins";
    EXPECT_EQ(Coin::collectedCount, recorded);
    EXPECT_EQ(StateDump::Collect()["pickups"]["coinsCollected"], recorded);
    EXPECT_EQ(wallet->coinCount - gold, recorded);
}

}  // namespace
}  // namespace df::test
