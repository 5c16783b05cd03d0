// A game killed at random moments while it saves, hundreds of times over: every file left behind
// decodes, none goes back behind a save the game had finished, and what the killed writes left is
// swept at the next start.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/DataFolder.h"
#include "progression/DataManager.h"
#include "progression/SaveSystem.h"
#include "tests/progression/SaveTestSupport.h"

namespace df {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 100;  // each fork of a sanitized process costs far more
#else
constexpr int kKills = 300;
#endif
constexpr int kLongestLifeMicroseconds = 5000;  // after its first round of saves

// Each record carries the round that wrote it: the player's diamonds, the options' language index.
OptionsData OptionsFor(int32_t n) { return {n % 2 == 0, true, false, true, float(n % 100) / 100, 1, n}; }
HistoryData HistoryFor(int32_t n) { return {true, n % 2 == 0, false, true, false, n % 3 == 0}; }

// The game's start and its saves, as fast as it can: each round saves all three files for n, then
// tells the parent n was saved.
[[noreturn]] void SaveForEver(int reportTo) {
    std::string error;
    if (DataFolder::ClaimFolder(error) != DataFolder::Claim::claimed) ::_exit(3);
    int32_t n = 0;
    if (const auto saved = SaveSystem::LoadGameData()) n = saved->motherShipDiamondCount;
    SaveSystem::optionsDataSource = [&n] { return OptionsFor(n); };
    SaveSystem::historyDataSource = [&n] { return HistoryFor(n); };
    for (;;) {
        ++n;
        DataManager::motherShipDiamondCount = n;
        SaveSystem::SaveGameData();
        SaveSystem::SaveOptionsData();
        SaveSystem::SaveHistoryData();
        if (!SaveSystem::Problems().empty() || ::write(reportTo, &n, sizeof n) != ssize_t(sizeof n)) ::_exit(4);
    }
}

class SaveKillTest : public test::SaveFolderTest {
protected:
    void TearDown() override {
        DataFolder::Release();
        SaveSystem::ResetStatus();
        SaveFolderTest::TearDown();
    }
    int TemporariesLeft() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            count += entry.path().filename().string().find(".tmp-") != std::string::npos;
        return count;
    }
};

TEST_F(SaveKillTest, KillsInTheMiddleOfSavingLoseAndDamageNothing) {
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> lifetime(0, kLongestLifeMicroseconds);
    int32_t lastFinished = 0, playerSeen = 0, optionsSeen = 0;
    int midWrite = 0, savesFinished = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t game = ::fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            ::close(report[0]);
            SaveForEver(report[1]);
        }
        ::close(report[1]);
        // Once it is saving, at whatever pace the machine allows, at a random moment of it.
        int32_t first = 0;
        const bool saving = ::read(report[0], &first, sizeof first) == ssize_t(sizeof first);
        std::this_thread::sleep_for(std::chrono::microseconds(lifetime(random)));
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);
        ASSERT_TRUE(saving && WIFSIGNALED(status)) << "the game stopped by itself: " << WEXITSTATUS(status);
        lastFinished = first;
        for (int32_t n = 0; ::read(report[0], &n, sizeof n) == ssize_t(sizeof n); ++savesFinished) lastFinished = n;
        ++savesFinished;
        ::close(report[0]);
        midWrite += TemporariesLeft() > 0;

        const auto player = SaveSystem::LoadGameData();
        const auto options = SaveSystem::LoadOptionsData();
        const auto history = SaveSystem::LoadHistoryData();
        ASSERT_TRUE(SaveSystem::TakeSetAside().empty()) << "a file did not decode";
        ASSERT_TRUE(player && options && history) << "a finished save is gone";
        // Nothing finished is lost, and no file ever goes back to an older round.
        EXPECT_GE(player->motherShipDiamondCount, std::max(lastFinished, playerSeen));
        EXPECT_GE(options->languageIndex, std::max(lastFinished, optionsSeen));
        playerSeen = player->motherShipDiamondCount;
        optionsSeen = options->languageIndex;
    }
    std::string error;
    ASSERT_EQ(DataFolder::ClaimFolder(error), DataFolder::Claim::claimed) << error;
    EXPECT_EQ(TemporariesLeft(), 0) << "the start sweeps what killed writes left";
    EXPECT_GT(midWrite, kKills / 10) << "too few kills landed inside a write to mean anything";
    std::printf("kill test: %d kills, %d left a temporary file (killed mid-write), %d rounds of three saves "
                "finished, 0 files lost or damaged\n",
                kKills, midWrite, savesFinished);
}

}  // namespace
}  // namespace df
