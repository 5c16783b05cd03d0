// The wave director's loop: the first pause, the end-of-wave step, wave begin, cycles, the wave
// skipper, failed waves, the relic offer, gold of the dead, and the settlement records.
#include <gtest/gtest.h>

#include <set>

#include "flow/LaunchButton.h"
#include "mining/Coin.h"
#include "tests/waves/WavesFixture.h"

namespace df::test {
namespace {

// Drives the wave director step by step and watches it alternate between MiningTime, when its
// timer runs down to the next wave, and MonsterTime, which lasts while monsters live. Clearing the
// field runs an end-of-wave step that starts the launch button scaling and opens a new settlement
// record, and the next wave then fills in that record's level. The button is created after the
// fixture's own frame, so it gets its first frame inside the test. The helpers count physics
// steps, because the state changes one step after the monsters appear or vanish.
struct WaveLoopTest : WavesTest {
    LaunchButton* launchButton = scene->CreateGameObject("LunchButton")->AddComponent<LaunchButton>();

    // Physics steps until the director finds a monster; -1 when none came within the limit.
    int StepsUntilAMonster(int limit) {
        for (int step = 1; step <= limit; ++step) {
            Frames(1);
            if (MonsterCount() > 0) return step;
        }
        return -1;
    }

    // The step after the kills still sees them (they go at the end of its frame); the next one does not.
    void KillEverything() {
        for (Monster* monster : scene->FindObjectsOfType<Monster>()) monster->Dead();
        Frames(1);
        EXPECT_EQ(director->thisGameState, MonsterManager::GameState::MonsterTime);
        Frames(1);
    }
};

// Times two pauses in steps of 0.02 s: the first is fixed at 9 s, or 450 steps give or take one,
// and the second comes from the "baseIntervalBetweenWaves" stat.
TEST_F(WaveLoopTest, TheFirstWaveComesAfterNineSecondsAndTheNextAfterTheStatInterval) {
    const int first = StepsUntilAMonster(1000);
    EXPECT_NEAR(float(first) * 0.02f, 9.0f, 0.021f);
    EXPECT_EQ(director->waveIndex, 1);
    EXPECT_EQ(director->thisGameState, MonsterManager::GameState::MiningTime) << "until the next step finds them";
    Frames(1);
    EXPECT_EQ(director->thisGameState, MonsterManager::GameState::MonsterTime);
    ASSERT_NE(director->currentWaveDataSettement(), nullptr);
    EXPECT_NE(director->currentWaveDataSettement()->monsterLevel, nullptr);

    // The pause only starts once the wave is cleared, and lasts the stat's interval.
    Seconds(5);
    KillEverything();
    const float interval = DataManager::getCurrentValueByString("baseIntervalBetweenWaves");
    EXPECT_FLOAT_EQ(director->spawnTimeMax, interval);
    EXPECT_EQ(director->thisGameState, MonsterManager::GameState::MiningTime);
    const int second = StepsUntilAMonster(2000);
    // The second frame of KillEverything already belongs to the pause, hence the added step. The
    // tolerance allows two steps of 0.02 s.
    EXPECT_NEAR(float(second + 1) * 0.02f, interval, 0.041f);
    EXPECT_EQ(director->waveIndex, 2);
}

// During the first wave there is one record; clearing it adds the second, which is for the wave to
// come and so has no monsterLevel yet.
TEST_F(WaveLoopTest, TheEndOfWaveStepRunsOnceAndAddsOneRecord) {
    ASSERT_GT(StepsUntilAMonster(1000), 0);
    EXPECT_FALSE(launchButton->scaling);
    EXPECT_EQ(director->waveDataSettlementList.size(), 1u);
    KillEverything();
    EXPECT_TRUE(launchButton->scaling);
    EXPECT_TRUE(director->allMonsterDead);
    EXPECT_EQ(director->waveDataSettlementList.size(), 2u);
    // An empty field must not trigger the step again. This wait has to stay shorter than the
    // pause, or the next wave would begin and set monsterLevel.
    Seconds(2);
    EXPECT_EQ(director->waveDataSettlementList.size(), 2u);
    EXPECT_EQ(director->currentWaveDataSettement()->monsterLevel, nullptr);
}

// In space the timer must not change at all, and 10 s is longer than the first pause of 9 s, so a
// running timer would have brought monsters. The gameOver state, by contrast, does not hold the
// director back.
TEST_F(WaveLoopTest, NothingMovesInSpaceButTheLoopRunsAfterTheGameIsOver) {
    game->thisGameState = GameManager::GameState::inSpace;
    const float timer = director->spawnTimer;
    Seconds(10);
    EXPECT_EQ(director->spawnTimer, timer);
    EXPECT_EQ(MonsterCount(), 0u);
    game->thisGameState = GameManager::GameState::gameOver;
    EXPECT_GT(StepsUntilAMonster(1000), 0);
}

TEST_F(WaveLoopTest, AWaveThatCannotBeReadIsTriedAgainAfterAnotherPause) {
    levels->levelContentName = "levelContent9";  // no entry has it: every wave reads as empty
    // Less than one step of 0.02 s remains, so the next frame ends the pause and tries to begin a
    // wave.
    director->spawnTimer = 0.01f;
    LogBuffer::Clear();
    Frames(1);
    // A failed read leaves the wave number as it was and restarts the full pause, so once the
    // content name is valid the same first wave comes and none is skipped.
    EXPECT_EQ(director->waveIndex, 0);
    EXPECT_FLOAT_EQ(director->spawnTimer, director->spawnTimeMax);
    EXPECT_EQ(MonsterCount(), 0u);
    EXPECT_FALSE(LogBuffer::Lines().empty());
    levels->levelContentName = "levelContent";
    EXPECT_GT(StepsUntilAMonster(2000), 0);
    EXPECT_EQ(director->waveIndex, 1);
}

// The doubling happens when monsters are placed: the level in the record keeps its plain group
// counts, so their sum is the count of a first cycle and the field must hold twice that.
TEST_F(WaveLoopTest, PastTheLastWaveTheNextCycleBeginsWithTwiceTheCount) {
    director->waveIndex = director->monsterLevelsCount + 1;
    director->WaveBegin();
    EXPECT_EQ(director->roundIndex, 2);
    EXPECT_EQ(director->waveIndex, 1);
    EXPECT_EQ(director->globalWaveNumber(), MonsterManager::kWavesPerCycle + 1);
    const auto level = director->currentWaveDataSettement()->monsterLevel;
    ASSERT_TRUE(level);
    int firstCycle = 0;
    for (const MonsterGroup& group : level->monsterGroups) firstCycle += group.monsterCount;
    Seconds(3);  // every pattern has placed its monsters
    EXPECT_EQ(MonsterCount(), size_t(2 * firstCycle));
}

TEST_F(WaveLoopTest, TheWaveSkipperMovesTheRoundStart) {
    struct Case {
        int skipperLevel, waveIndex, roundIndex, shown;
    };
    // "baseWaveSkipper" is 4 per level: 20 skips a cycle and four waves.
    for (auto [level, wave, round, shown] : {Case{0, 0, 1, 1}, Case{1, 4, 1, 5}, Case{4, 0, 2, 17}, Case{5, 4, 2, 21}}) {
        DataManager::baseWaveSkipperLevel = level;
        director->ResetData();
        EXPECT_EQ(director->waveIndex, wave) << level;
        EXPECT_EQ(director->roundIndex, round) << level;
        EXPECT_EQ(director->globalWaveNumber() + 1, shown) << level;
        EXPECT_EQ(director->waveDataSettlementList.size(), 1u);
    }
}

// The director sees the base fall with monsters alive, so allMonsterDead stays false, and it does
// not run in space to notice the cleared field. GameRoundBegin leaves one record; the first step
// of the new round then finds no monsters, takes that for a cleared wave and adds the second.
TEST_F(WaveLoopTest, ALostRoundLeavesAnExtraRecordBeforeTheFirstWaveOfTheNext) {
    ASSERT_GT(StepsUntilAMonster(1000), 0);
    Seconds(1);  // every group has spawned
    base->Dead();
    Frames(1);
    EXPECT_FALSE(director->allMonsterDead) << "monsters were alive when the base fell";
    // The research button clears the field and sends the ship home in the same click.
    MonsterManager::DestroyAliveMonsters();
    game->thisGameState = GameManager::GameState::inSpace;
    Frames(2);
    EXPECT_EQ(MonsterCount(), 0u);
    game->GameRoundBegin();
    EXPECT_EQ(director->waveDataSettlementList.size(), 1u);
    Frames(1);
    EXPECT_EQ(director->waveDataSettlementList.size(), 2u);
}

// The interval is 8 minus the supply boxes, counted from wave 4: one box gives 7, so 4 and 11,
// with 18 beyond the range tried. Intervals of 2 and 1 yield no offer, and an interval of 0 must
// still give wave 4 without dividing by it.
TEST(RelicOffer, ComesAtTheWavesOfItsInterval) {
    struct Case {
        int supplyBoxes;
        std::set<int> offeredAt;
    };
    for (const auto& [boxes, offeredAt] : {Case{0, {4, 12}}, Case{1, {4, 11}}, Case{4, {4, 8, 12, 16}},
                                           Case{6, {}}, Case{7, {}}, Case{8, {4}}}) {
        std::set<int> seen;
        // The range starts below zero because a remainder alone would also match there: (-4 - 4) %
        // 8 is 0, yet no offer may come before wave 4.
        for (int waveIndex = -20; waveIndex <= 16; ++waveIndex)
            if (MonsterManager::RelicOfferDue(waveIndex, 8 - boxes)) seen.insert(waveIndex);
        EXPECT_EQ(seen, offeredAt) << boxes << " supply boxes";
    }
}

TEST_F(WaveLoopTest, DeadMonstersPayWholeCoinsAndKeepTheFraction) {
    director->MonsterDead({1, 0, 1}, 0.6f);
    Frames(1);
    EXPECT_EQ(scene->FindObjectsOfType<Coin>().size(), 0u);
    // 0.6 + 0.6 makes 1.2: one whole coin is paid and 0.2 stays in monsterValueTotal for later
    // deaths.
    director->MonsterDead({1, 0, 1}, 0.6f);
    EXPECT_NEAR(director->monsterValueTotal, 0.2f, 1e-5f);
    EXPECT_EQ(director->currentWaveDataSettement()->goldFromMonster, 1);
    const auto coins = scene->FindObjectsOfType<Coin>();
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->transform().position(), (Vec3{1, 0, 1}));
    // The record counted the gold at the death, but the wallet only gains it when the coin
    // arrives, so the balance is read before the flight.
    const int gold = wallet->coinCount;
    Seconds(3);  // the coin flies home
    EXPECT_EQ(wallet->coinCount, gold + 1);
    EXPECT_EQ(scene->FindObjectsOfType<Coin>().size(), 0u);
}

// Adding a record makes it the current one, so the amounts added later must land in index 1 and
// leave index 0 as it was.
TEST_F(WaveLoopTest, SettlementCountersGoToTheCurrentRecord) {
    director->CurrentWaveDataSettlementAddGoldFromMonster(3);
    director->AddWaveDataSettlement();
    director->CurrentWaveDataSettlementAddGoldFromMine(4);
    director->CurrentWaveDataSettlementAddDiamondFromMine(5);
    ASSERT_EQ(director->waveDataSettlementList.size(), 2u);
    EXPECT_EQ(director->waveDataSettlementList[0].goldFromMonster, 3);
    EXPECT_EQ(director->waveDataSettlementList[0].goldFromMine, 0);
    EXPECT_EQ(director->waveDataSettlementList[1].goldFromMine, 4);
    EXPECT_EQ(director->waveDataSettlementList[1].diamondFromMine, 5);
}

}  // namespace
}  // namespace df::test
