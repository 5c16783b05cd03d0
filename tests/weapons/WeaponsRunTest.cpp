// End to end, headless: the weapons scene plays a round with only the level-0 gun of a new game, and
// the gun alone clears the first waves of whichever column of the level table the round draws.
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "mining/Coin.h"
#include "progression/CoinsManager.h"
#include "progression/DataManager.h"
#include "progression/OptionsManager.h"
#include "scene/WeaponsScene.h"
#include "tests/TestAssets.h"
#include "tests/engine/EngineFixture.h"
#include "waves/Base.h"
#include "waves/MonsterManager.h"
#include "weapons/GunController.h"

namespace df::test {
namespace {

struct WeaponsRunTest : EngineTest {
    WeaponsRunTest() {
        Resources::SetRoot(TestAssetsDir());
        DataManager::ResetStaticState();
        OptionsManager::damageValueTextOn = OptionsManager::kDefaults.damageValueTextOn;
        Coin::ResetStaticState();
        LogBuffer::SetEcho(false);
    }
    ~WeaponsRunTest() override { LogBuffer::SetEcho(true); }
};

constexpr int kWavesToClear = 3;
constexpr float kRoundSeconds = 100;

TEST_F(WeaponsRunTest, OneLevelZeroGunClearsTheFirstWavesOfEveryColumn) {
    for (uint64_t seed : {3u, 5u, 8u, 13u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        Time::Reset();
        scene = std::make_unique<Scene>();
        Coin::ResetStaticState();
        BuildWeaponsScene(*scene);
        const int gold = CoinsManager::instance->coinCount;
        Frames(int(kRoundSeconds / 0.02f));

        ASSERT_NE(Base::instance, nullptr);
        EXPECT_EQ(scene->FindObjectsOfType<GunController>().size(), 1u);
        EXPECT_GT(Base::instance->lifeCurrent, 0) << "the base stands";
        const MonsterManager& director = *MonsterManager::instance;
        EXPECT_GT(director.waveIndex, kWavesToClear) << "the first waves are over and the next has begun";
        int64_t goldFromMonsters = 0;
        for (int wave = 0; wave < kWavesToClear; ++wave) {
            const WaveDataSettlement& record = director.waveDataSettlementList.at(size_t(wave));
            ASSERT_NE(record.monsterLevel, nullptr);
            EXPECT_GT(record.goldFromMonster, 0) << "wave " << wave << " paid for its kills";
            goldFromMonsters += record.goldFromMonster;
        }
        EXPECT_GE(Coin::collectedCount, goldFromMonsters) << "every kill's coins reached the base";
        EXPECT_EQ(CoinsManager::instance->coinCount, gold + Coin::collectedCount);
        scene.reset();
    }
}

}  // namespace
}  // namespace df::test
