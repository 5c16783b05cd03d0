// End to end, headless: the weapons scene plays a round with only the level-0 gun of a new game, and
// the gun alone clears the first waves of whichever column of the level table the round draws.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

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

// State kept in static fields outlives a single test, so the constructor puts it back before the
// scene is built. Log echo is off while the round plays and the destructor turns it on again, so
// tests that run later in the same process still print.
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

// Used as a count and as a threshold: records 0, 1 and 2 are inspected, and waveIndex must be
// above 3, so 4 is the lowest value that passes.
constexpr int kWavesToClear = 3;
constexpr float kRoundSeconds = 100;

TEST_F(WeaponsRunTest, OneLevelZeroGunClearsTheFirstWavesOfEveryColumn) {
    // Each seed gets a complete round of its own. Seeding comes before the scene is built, so that
    // draws made while building repeat from run to run as well as those made during play.
    for (uint64_t seed : {3u, 5u, 8u, 13u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        Time::Reset();
        scene = std::make_unique<Scene>();
        // collectedCount is static, so without this reset the coins of the previous seed would
        // enter the sums checked below.
        Coin::ResetStaticState();
        BuildWeaponsScene(*scene);
        // Read once the scene exists, because the balance belongs to the manager instance; the
        // last check compares against this starting value.
        const int gold = CoinsManager::instance->coinCount;
        // 100 seconds at 0.02 a step makes 5000 frames.
        Frames(int(kRoundSeconds / 0.02f));

        ASSERT_NE(Base::instance, nullptr);
        EXPECT_EQ(scene->FindObjectsOfType<GunController>().size(), 1u);
        EXPECT_GT(Base::instance->lifeCurrent, 0) << "the base stands";
        const MonsterManager& director = *MonsterManager::instance;
        EXPECT_GT(director.waveIndex, kWavesToClear) << "the first waves are over and the next has begun";
        int64_t goldFromMonsters = 0;
        for (int wave = 0; wave < kWavesToClear; ++wave) {
            // The bounds-checked at() makes a list shorter than three records fail with an
            // exception instead of reading past its end.
            const WaveDataSettlement& record = director.waveDataSettlementList.at(size_t(wave));
            ASSERT_NE(record.monsterLevel, nullptr);
            EXPECT_GT(record.goldFromMonster, 0) << "wave " << wave << " paid for its kills";
            goldFromMonsters += record.goldFromMonster;
        }
        // At least, not equal: coins from later waves count as collected too. If the three waves
        // paid 40, 60 and 80, the sum is 180 and a collected count of 210 still passes.
        EXPECT_GE(Coin::collectedCount, goldFromMonsters) << "every kill's coins reached the base";
        EXPECT_EQ(CoinsManager::instance->coinCount, gold + Coin::collectedCount);
        // Ends this round's scene before the next pass resets random state and time; otherwise it
        // would live on until its replacement had been constructed.
        scene.reset();
    }
}

// The executable plays the same round headless; its dump accounts for every kill's coins.
TEST(WeaponsRunDump, TheDumpShowsTheGunsRoundAndEveryKillsCoins) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const fs::path dir = fs::temp_directory_path() / ("deepfield-weapons-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string command = std::string(DEEPFIELD_EXE) + " --headless --scene weapons --seconds " +
                                std::to_string(int(kRoundSeconds)) + " --seed 5 --data-dir " + (dir / "data").string() +
                                " --dump-state " + (dir / "dump.json").string() + " >" + (dir / "out.txt").string() +
                                " 2>&1";
    const int status = std::system(command.c_str());
    const std::string log = ReadTextFile(dir / "out.txt");
    // With exceptions switched off, malformed or empty text yields a discarded value, which the
    // is_object check below turns into an ordinary failure that shows the log.
    const nlohmann::json dump = nlohmann::json::parse(ReadTextFile(dir / "dump.json"), nullptr, false);
    // Both files are already in memory, so the folder can go before the assertions, which return
    // from the test on failure and would leave it behind.
    fs::remove_all(dir);
    // system() returns a wait status, not an exit code: the process must have ended by itself, and
    // with code 0.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    ASSERT_TRUE(dump.is_object()) << log;

    EXPECT_EQ(dump["game"]["thisGameState"], "playing");
    EXPECT_GT(dump["base"]["life"].get<float>(), 0);
    const nlohmann::json& weapons = dump["weapons"];
    EXPECT_EQ(weapons["guns"], 1);
    EXPECT_EQ(weapons["missileLunchers"], 0);
    EXPECT_FALSE(weapons["teslaTowerOn"].get<bool>());
    const nlohmann::json& waves = dump["waves"];
    EXPECT_GT(waves["waveIndex"].get<int>(), kWavesToClear);
    int64_t goldFromMonsters = 0;
    for (const nlohmann::json& record : waves["settlements"]) goldFromMonsters += record["goldFromMonster"].get<int64_t>();
    EXPECT_GT(goldFromMonsters, 0);
    const nlohmann::json& pickups = dump["pickups"];
    // Coins still in flight when the run stops are added, which allows an exact match: 170
    // collected and 10 flying account for 180 paid.
    EXPECT_EQ(pickups["coinsCollected"].get<int64_t>() + pickups["coinsFlying"].get<int64_t>(), goldFromMonsters)
        << "every kill paid its gold as coins, and each coin reached the base or is on its way";
}

}  // namespace
}  // namespace df::test
