/*
 * Runs SaveSystem on real files in a folder of its own and judges it by what it returns, the files
 * left in the folder, the log and the notices it keeps. Saves take the player's record from
 * DataManager and the other two from callbacks that a test installs; loads give a record or none.
 * Faults come from the system itself, through a file size limit, permissions, a pipe or a folder
 * at the file's name. The order of calls matters, since a load that cannot read a file stops later
 * saves of it until a load succeeds. All this state is process-wide, so the fixture resets it
 * around each test.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Application.h"
#include "progression/DataManager.h"
#include "progression/SaveCodec.h"
#include "progression/SaveSystem.h"
#include "tests/progression/SaveTestSupport.h"

namespace df {
namespace {

namespace fs = std::filesystem;
using test::ByteVector;

class SaveSystemTest : public test::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        DataManager::ResetStaticState();
        SaveSystem::ResetStatus();
    }
    void TearDown() override {
        SaveSystem::ResetStatus();
        // The callbacks hold references to locals of the test body, which no longer exist at this
        // point, so they must not outlive the test.
        SaveSystem::historyDataSource = nullptr;
        SaveSystem::optionsDataSource = nullptr;
        DataManager::ResetStaticState();
        SaveFolderTest::TearDown();
    }
};

TEST_F(SaveSystemTest, MissingFilesLoadAsNoneAndCreateNothing) {
    EXPECT_EQ(SaveSystem::LoadGameData(), std::nullopt);
    EXPECT_EQ(SaveSystem::LoadHistoryData(), std::nullopt);
    EXPECT_EQ(SaveSystem::LoadOptionsData(), std::nullopt);
    // A missing file is normal on a first start: it is logged, but not as a warning.
    EXPECT_TRUE(LogBuffer::Contains("not file found"));
    EXPECT_EQ(WarningCount(), 0u);
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(SaveSystemTest, EachRecordComesBackFromItsOwnFile) {
    DataManager::motherShipDiamondCount = 42;
    DataManager::gunCountLevel = 3;
    DataManager::weaponLaserUnlocked = true;
    const HistoryData history{true, false, false, true, false, false};
    const OptionsData options{false, true, true, false, 0.25f, 1.5f, 0};
    // Captured by reference, which holds because both records live until the end of the test,
    // after the last save.
    SaveSystem::historyDataSource = [&] { return history; };
    SaveSystem::optionsDataSource = [&] { return options; };

    SaveSystem::SaveGameData();
    SaveSystem::SaveHistoryData();
    SaveSystem::SaveOptionsData();

    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"history.fun", "options.fun", "player.fun"}));
    EXPECT_EQ(SaveSystem::LoadGameData(), DataManager::CurrentGameData());
    EXPECT_EQ(SaveSystem::LoadHistoryData(), history);
    EXPECT_EQ(SaveSystem::LoadOptionsData(), options);
    EXPECT_EQ(WarningCount(), 0u);
}

TEST_F(SaveSystemTest, SavingTwiceWithoutAChangeWritesTheSameBytes) {
    DataManager::baseSetSailLevel = 1;
    SaveSystem::SaveGameData();
    const ByteVector first = test::ReadBytes(File(SaveSystem::kPlayerFile));
    SaveSystem::SaveGameData();
    // Two empty files would be equal as well, so the comparison needs this check first.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(test::ReadBytes(File(SaveSystem::kPlayerFile)), first);
}

TEST_F(SaveSystemTest, SavingRecreatesAMissingDataFolder) {
    fs::remove_all(folder);
    SaveSystem::SaveGameData();
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"player.fun"});
}

TEST_F(SaveSystemTest, RecordsWithoutAnOwnerYetAreNotWritten) {
    SaveSystem::SaveHistoryData();
    SaveSystem::SaveOptionsData();
    EXPECT_TRUE(FolderEntries().empty());
    // One warning for each record. Without a callback nothing is written, not even a record of
    // default values, which could replace real data.
    EXPECT_EQ(WarningCount(), 2u);
}

struct BadFile {
    const char* what;
    ByteVector bytes;
};

TEST_F(SaveSystemTest, UnusableFilesAreKeptAsideAndTreatedAsMissing) {
    const ByteVector good = EncodeRecord(GameData{});
    // The foreign record is a well-formed stream of another type, so only the check of the record
    // name can refuse it. The large file holds 102400 bytes, far beyond any record here.
    const BadFile cases[] = {
        {"empty", {}},
        {"garbage", {'P', 'K', 3, 4, 0xDE, 0xAD, 0xBE, 0xEF}},
        {"truncated", ByteVector(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2))},
        {"foreign record", EncodeRecord(OptionsData{})},
        {"far too large", ByteVector(100 * 1024, 0)},
    };
    const fs::path player = File(SaveSystem::kPlayerFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the folder, so that the one entry expected below comes from this case.
        fs::remove_all(folder);
        fs::create_directories(folder);
        LogBuffer::Clear();
        test::WriteBytes(player, c.bytes);

        EXPECT_EQ(SaveSystem::LoadGameData(), std::nullopt);
        EXPECT_EQ(WarningCount(), 1u);
        EXPECT_TRUE(LogBuffer::Contains("save file player.fun is unusable"));
        const auto entries = FolderEntries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_TRUE(entries[0].starts_with("player.fun.bad-")) << entries[0];
        // The file is moved as it is, so its content can still be examined or rescued.
        EXPECT_EQ(test::ReadBytes(folder / entries[0]), c.bytes);

        // Setting a file aside frees its name, so saving goes on at once. A file that merely
        // cannot be read blocks saving instead.
        SaveSystem::SaveGameData();
        EXPECT_EQ(SaveSystem::LoadGameData(), DataManager::CurrentGameData());
    }
}

TEST_F(SaveSystemTest, AFolderInPlaceOfTheFileIsMovedAsideToo) {
    // Makes options.fun itself a folder, and one with something in it, which a plain remove could
    // not clear away.
    fs::create_directories(File(SaveSystem::kOptionsFile) / "inner");
    EXPECT_EQ(SaveSystem::LoadOptionsData(), std::nullopt);
    EXPECT_TRUE(LogBuffer::Contains("not a regular file"));
    SaveSystem::optionsDataSource = [] { return OptionsData{}; };
    SaveSystem::SaveOptionsData();
    EXPECT_EQ(SaveSystem::LoadOptionsData(), OptionsData{});
}

TEST_F(SaveSystemTest, RepeatedBadFilesEachKeepTheirOwnCopy) {
    const fs::path history = File(SaveSystem::kHistoryFile);
    // The rounds follow each other without a pause, so the new names must differ even if the clock
    // has hardly moved between them.
    for (uint8_t round = 1; round <= 3; ++round) {
        test::WriteBytes(history, {round});
        EXPECT_EQ(SaveSystem::LoadHistoryData(), std::nullopt);
    }
    const auto entries = FolderEntries();
    ASSERT_EQ(entries.size(), 3u);
    std::vector<ByteVector> kept;
    for (const auto& name : entries) kept.push_back(test::ReadBytes(folder / name));
    // The test does not rely on how the new names sort, so it puts the contents in order before
    // comparing.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<ByteVector>{{1}, {2}, {3}}));
}

// A full disk, as the kernel reports it when a file may not grow.
class FileSizeLimit {
public:
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored first, the write fails with an error instead, and the code under test can handle it.
    // The limit holds for every file the process writes, so the tests keep these objects in short
    // blocks.
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // Undone in reverse: the limit goes first, so that no write can meet the default signal
        // action while it is still in force.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int);
};

TEST_F(SaveSystemTest, AWriteThatFailsHalfwayKeepsThePreviousFile) {
    DataManager::motherShipDiamondCount = 7;
    SaveSystem::SaveGameData();
    const ByteVector before = test::ReadBytes(File(SaveSystem::kPlayerFile));

    DataManager::motherShipDiamondCount = 9000;
    {
        // 64 bytes let the write begin and then stop it partway, since the member names alone are
        // longer than that.
        const FileSizeLimit diskFull(64);
        SaveSystem::SaveGameData();
    }
    EXPECT_TRUE(LogBuffer::Contains("could not save player.fun"));
    EXPECT_EQ(test::ReadBytes(File(SaveSystem::kPlayerFile)), before);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"player.fun"});  // no temporary left behind
}

// The browser build persists the folder when told it changed: it must hear of every whole file and
// of nothing half written.
TEST_F(SaveSystemTest, TheDataFolderIsSaidToChangeOnlyOnceAFileIsWhole) {
    std::vector<std::vector<std::string>> seen;  // the folder at each notice
    // The folder is listed inside the callback, so a notice sent too early would show a temporary
    // file or lack the finished one.
    Application::onDataWritten = [&] { seen.push_back(FolderEntries()); };
    // Removes the callback even when an ASSERT leaves the test early. It is declared after seen
    // and so destroyed before it, which means that the callback never refers to a list that is
    // gone.
    struct Restore {
        ~Restore() { Application::onDataWritten = nullptr; }
    } restore;

    DataManager::motherShipDiamondCount = 7;
    SaveSystem::SaveGameData();
    // Stops the test here if no notice came, because back() on an empty list is undefined.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.back(), std::vector<std::string>{"player.fun"});
    {
        const FileSizeLimit diskFull(64);
        DataManager::motherShipDiamondCount = 9000;
        SaveSystem::SaveGameData();
    }
    EXPECT_EQ(seen.size(), 1u) << "a failed write changes nothing worth keeping";

    test::WriteBytes(File(SaveSystem::kOptionsFile), {1, 2, 3});
    EXPECT_EQ(SaveSystem::LoadOptionsData(), std::nullopt);
    ASSERT_EQ(seen.size(), 2u) << "a file kept aside is a change too";
    // Relies on the listing being sorted by name: options.fun.bad- comes first and player.fun
    // last.
    EXPECT_TRUE(seen.back().back().starts_with("player.fun") && seen.back().front().starts_with("options.fun.bad-"));
}

// Root reads every file whatever its mode, so then a case about permissions runs as the user
// "nobody" in a child process. The body returns its failed checks, each named on stderr.
int AsUnprivilegedUser(const fs::path& folder, const std::function<int()>& body) {
    if (geteuid() != 0) return body();
    constexpr uid_t kNobody = 65534;
    // The child has to create files here after it has given up root. The folder changes owner for
    // that.
    if (::chown(folder.c_str(), kNobody, kNobody) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user is changed, the process may no longer change its
        // group. Status 100 tells this failure apart from a small count of failed checks.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that died from a signal gives -1, so a crash does not pass as zero failures.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Returns 1 for a failure, so that a body can add up its checks; 0 means that all held.
int Check(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "failed: %s\n", what);
    return ok ? 0 : 1;
}

// A file put in place by a rename has another inode number than the one it replaced, so an equal
// number shows that the file was left alone. Unlike reading the bytes, this works without read
// permission on the file.
ino_t FileIdentity(const fs::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_ino;
}

TEST_F(SaveSystemTest, AReadOnlyFolderKeepsThePreviousFile) {
    const fs::path player = File(SaveSystem::kPlayerFile);
    const int failed = AsUnprivilegedUser(folder, [&] {
        SaveSystem::SaveGameData();
        const ByteVector before = test::ReadBytes(player);
        // Without write permission on the folder, no file can be created in it or renamed over
        // another, while the existing one can still be read.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        DataManager::gunSpeedLevel = 4;
        SaveSystem::SaveGameData();
        // Given back before the checks, so that the folder can be cleaned up afterwards whatever
        // they find.
        fs::permissions(folder, fs::perms::owner_all);
        return Check(LogBuffer::Contains("could not save player.fun"), "the failure is logged") +
               Check(test::ReadBytes(player) == before, "the previous file is kept");
    });
    EXPECT_EQ(failed, 0);
}

// A save that keeps failing says so once, shows as not saving, and says so again when it works.
TEST_F(SaveSystemTest, AFailingSaveIsLoggedOnceAndShownUntilASaveWorks) {
    {
        // 16 bytes are less than the 17-byte stream header, so each of the five attempts fails,
        // yet only one warning may appear.
        const FileSizeLimit diskFull(16);
        for (int attempt = 0; attempt < 5; ++attempt) SaveSystem::SaveGameData();
    }
    EXPECT_EQ(WarningCount(), 1u);
    EXPECT_FALSE(LogBuffer::Contains("previous file is kept")) << "there was none";
    EXPECT_EQ(SaveSystem::Problems(), (std::vector<SaveNotice>{{SaveNotice::Kind::notSaving, "player.fun", {}}}));

    SaveSystem::SaveGameData();
    EXPECT_TRUE(LogBuffer::Contains("player.fun is saved again"));
    EXPECT_TRUE(SaveSystem::Problems().empty());
    {
        // A failure after a success is a new one and is logged again. This time a good file
        // exists, so the message says that it is kept, which the check above showed was not said
        // before.
        const FileSizeLimit diskFull(16);
        SaveSystem::SaveGameData();
    }
    EXPECT_TRUE(LogBuffer::Contains("the previous file is kept"));
}

// A good file that cannot be read just now is neither moved nor overwritten: the game carries on
// without saving it, says so, and saves again once a load reads it.
TEST_F(SaveSystemTest, AFileThatCannotBeReadIsLeftAloneAndNotOverwritten) {
    const fs::path player = File(SaveSystem::kPlayerFile);
    const int failed = AsUnprivilegedUser(folder, [&] {
        DataManager::motherShipDiamondCount = 321;
        SaveSystem::SaveGameData();
        const ino_t saved = FileIdentity(player);
        // The file stays good, but its owner cannot open it any more. The folder stays writable,
        // so only SaveSystem's own restraint keeps the file from being moved or replaced.
        fs::permissions(player, fs::perms::none);
        int failures = Check(!SaveSystem::LoadGameData(), "the load gives none");
        failures += Check(LogBuffer::Contains("cannot read player.fun (Permission denied)"), "the log says why");
        failures += Check(FolderEntries() == std::vector<std::string>{"player.fun"}, "not set aside");
        failures += Check(SaveSystem::Problems() == std::vector<SaveNotice>{{SaveNotice::Kind::unreadable, "player.fun", {}}},
                          "shown as unreadable");
        DataManager::ResetStaticState();  // the game plays on from a new game...
        SaveSystem::SaveGameData();       // ...and its saves must not replace the real progress
        failures += Check(FileIdentity(player) == saved, "not overwritten");
        failures += Check(SaveSystem::TakeSetAside().empty(), "nothing told as set aside");

        fs::permissions(player, fs::perms::owner_read | fs::perms::owner_write);
        // This load lifts the block on saving. Changing the permissions alone is not enough, as
        // SaveSystem has to have read the file once.
        const auto fixed = SaveSystem::LoadGameData();
        failures += Check(fixed && fixed->motherShipDiamondCount == 321, "read once fixed");
        failures += Check(SaveSystem::Problems().empty(), "the notice goes");
        DataManager::gunSpeedLevel = 2;
        SaveSystem::SaveGameData();
        const auto again = SaveSystem::LoadGameData();
        failures += Check(again && again->gunSpeedLevelPermanent == 2, "saved again");
        return failures;
    });
    EXPECT_EQ(failed, 0);
}

// Each file set aside is told once, with the name it now has.
TEST_F(SaveSystemTest, AFileSetAsideIsNoticedOnceWithItsNewName) {
    test::WriteBytes(File(SaveSystem::kHistoryFile), {1, 2, 3});
    EXPECT_EQ(SaveSystem::LoadHistoryData(), std::nullopt);
    const auto entries = FolderEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(SaveSystem::TakeSetAside(), (std::vector<SaveNotice>{{SaveNotice::Kind::setAside, "history.fun", entries[0]}}));
    // Taking the notices also empties the list, so the same file is not reported a second time.
    EXPECT_TRUE(SaveSystem::TakeSetAside().empty());
    EXPECT_TRUE(SaveSystem::Problems().empty()) << "a new file is saved in its place";
}

TEST_F(SaveSystemTest, APipeAtTheSaveNameIsSetAsideWithoutWaiting) {
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does so
    // here, so a loader that simply opened the file would hang.
    ASSERT_EQ(::mkfifo(File(SaveSystem::kOptionsFile).c_str(), 0600), 0);
    EXPECT_EQ(SaveSystem::LoadOptionsData(), std::nullopt);
    EXPECT_TRUE(LogBuffer::Contains("not a regular file"));
    EXPECT_FALSE(fs::exists(File(SaveSystem::kOptionsFile)));
    EXPECT_EQ(SaveSystem::TakeSetAside().size(), 1u);
}

TEST_F(SaveSystemTest, AFolderThatCannotBeMadeIsLoggedNotFatal) {
    // A regular file in the middle of the path makes creating the folder fail even for root, which
    // a permission would not.
    test::WriteBytes(folder / "occupied", {1});
    Application::SetPersistentDataPath((folder / "occupied" / "deeper").string());
    LogBuffer::Clear();
    SaveSystem::SaveGameData();
    EXPECT_EQ(SaveSystem::LoadGameData(), std::nullopt);
    EXPECT_GE(WarningCount(), 1u);
}

}  // namespace
}  // namespace df
