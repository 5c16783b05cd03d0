// Safe writes against planted links, bounded reads of whatever sits at a name, the sweep of what
// killed writers left, and the lock that keeps a second game off a data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/SafeFile.h"

namespace df {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::span<const uint8_t> Bytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

// A pid that no running process has: a child that has exited and been reaped.
pid_t DeadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

struct SafeFileTest : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("deepfield-safefile-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path folder = root / "data";
    std::string previousFolder = Application::persistentDataPath();

    SafeFileTest() {
        fs::remove_all(root);
        fs::create_directories(folder);
        LogBuffer::Clear();
    }
    ~SafeFileTest() override {
        DataFolder::Release();
        Application::SetPersistentDataPath(previousFolder);
        fs::remove_all(root);
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Another user's links at every name an attacker could guess: the save goes where it belongs and
// the file the links point at is never written.
TEST_F(SafeFileTest, PlantedLinksNeverRedirectAWrite) {
    const fs::path victim = root / "victim.txt";
    std::ofstream(victim) << "the victim's own words";
    const fs::path target = folder / "options.fun";
    fs::create_symlink(victim, target.string() + ".tmp-" + std::to_string(::getpid()));  // the old fixed name
    for (int i = 0; i < 16; ++i)
        fs::create_symlink(victim, target.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::string(16, "0123456789abcdef"[i]));

    std::string error;
    ASSERT_TRUE(SafeFile::Write(target.string(), Bytes("saved"), error)) << error;
    EXPECT_EQ(Slurp(target), "saved");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(Slurp(victim), "the victim's own words");

    // A link at the save's own name is replaced, not written through.
    fs::remove(target);
    fs::create_symlink(victim, target);
    ASSERT_TRUE(SafeFile::Write(target.string(), Bytes("saved again"), error)) << error;
    EXPECT_EQ(Slurp(target), "saved again");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(Slurp(victim), "the victim's own words");
}

TEST_F(SafeFileTest, ReadsAreBoundedAndNeverWaitOnWhatSitsAtTheName) {
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(folder / "big") << std::string(1000, 'x');
    std::ofstream(folder / "small") << "hello";
    struct Case {
        std::string path;
        size_t maxBytes;
        SafeFile::ReadStatus status;
        const char* error;
    };
    const Case cases[] = {
        {(folder / "small").string(), 5, SafeFile::ReadStatus::ok, ""},
        {(folder / "big").string(), 999, SafeFile::ReadStatus::damaged, "far too large"},
        {fifo.string(), 100, SafeFile::ReadStatus::damaged, "not a regular file"},
        {"/dev/zero", 100, SafeFile::ReadStatus::damaged, "not a regular file"},
        {folder.string(), 100, SafeFile::ReadStatus::damaged, "not a regular file"},
        {(folder / "none").string(), 100, SafeFile::ReadStatus::missing, ""},
        {(folder / "small" / "below").string(), 100, SafeFile::ReadStatus::missing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const SafeFile::ReadResult read = SafeFile::Read(c.path, c.maxBytes);
        EXPECT_EQ(read.status, c.status);
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
    EXPECT_EQ(SafeFile::Read((folder / "small").string(), 5).bytes.size(), 5u);
}

// Claiming a folder sweeps the unfinished saves of writers that are gone, and nothing else.
TEST_F(SafeFileTest, ClaimingTheFolderRemovesOnlyStaleTemporariesOfOurs) {
    const std::string dead = std::to_string(DeadPid()), alive = std::to_string(::getpid());
    const std::string stale[] = {"player.fun.tmp-" + dead + "-0123456789abcdef", "history.fun.tmp-" + dead,
                                 "resume.fun.tmp-" + dead + "-fedcba9876543210"};
    const std::string kept[] = {"options.fun.tmp-" + alive + "-0123456789abcdef",  // a writer still running
                                "player.fun.tmp-" + dead + "-xyz", "notes.tmp-", "player.fun", "player.fun.bad-17"};
    for (const auto& name : stale) std::ofstream(folder / name) << "half";
    for (const auto& name : kept) std::ofstream(folder / name) << "keep";
    Application::SetPersistentDataPath(folder.string());

    std::string error;
    ASSERT_EQ(DataFolder::ClaimFolder(error), DataFolder::Claim::claimed) << error;
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
    EXPECT_TRUE(LogBuffer::Contains("removed 3 unfinished save files"));
}

// The lock binds other processes: a second game, even of this same program, is turned away.
TEST_F(SafeFileTest, ASecondClaimOnTheFolderIsRefusedUntilTheFirstLetsGo) {
    Application::SetPersistentDataPath(folder.string());
    std::string error;
    ASSERT_EQ(DataFolder::ClaimFolder(error), DataFolder::Claim::claimed) << error;
    const auto claimInChild = [] {
        const pid_t child = ::fork();
        if (child == 0) {
            std::string childError;
            ::_exit(int(DataFolder::ClaimFolder(childError)));
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return DataFolder::Claim(WEXITSTATUS(status));
    };
    // The child inherits the parent's lock with its descriptor; it closes that before claiming anew.
    EXPECT_EQ(claimInChild(), DataFolder::Claim::taken);
    DataFolder::Release();
    EXPECT_EQ(claimInChild(), DataFolder::Claim::claimed);

    Application::SetPersistentDataPath((root / "file-in-the-way" / "data").string());
    std::ofstream(root / "file-in-the-way") << "x";
    EXPECT_EQ(DataFolder::ClaimFolder(error), DataFolder::Claim::unavailable);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace df
