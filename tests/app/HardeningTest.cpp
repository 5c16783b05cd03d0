// The executable against hostile or broken surroundings: refused numbers, scripts that never end,
// a second game on one data folder, a file-size limit, a save no game could write, a damaged install.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "progression/DataManager.h"
#include "progression/SaveCodec.h"
#include "scene/UpgradeTreeData.h"

namespace df {
namespace {

namespace fs = std::filesystem;

// Most tests here start the real executable through the shell, wait for it to end, and judge it by
// its exit code, its printed text and the files it leaves. Run sends both output streams to
// out.txt, which Output reads back, and Dump reads the state file that DumpArgument asks for. The
// next run overwrites these files, so they must be read before it. Exit code 2 marks refused input
// or damaged data, and 1 a data folder already in use. The fixture gives a test its own folder and
// removes it afterwards.
struct HardeningTest : ::testing::Test {
    // The process id and the test name together keep tests apart, both within one process and
    // between several running at once.
    fs::path dir = fs::temp_directory_path() / ("deepfield-hard-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = dir / "data";
    HardeningTest() {
        // A folder left by an earlier process with the same id would bring old saves into the
        // test, so it is cleared first.
        fs::remove_all(dir);
        fs::create_directories(data);
    }
    ~HardeningTest() override { fs::remove_all(dir); }

    std::string Command(const std::string& arguments) const {
        // The line goes to a shell unquoted. Paths must therefore hold no spaces, while a test can
        // use shell syntax in its arguments. The data folder comes first, so a "sim" in the
        // arguments follows it.
        return std::string(DEEPFIELD_EXE) + " --data-dir " + data.string() + " " + arguments;
    }
    // Runs the executable with its own data folder.
    int Run(const std::string& arguments) {
        const std::string command = Command(arguments) + " >" + (dir / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        // The exit code can be read only after a normal exit; anything else becomes -1, which
        // matches none of the expected codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const {
        std::ifstream in(dir / "out.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    nlohmann::json Dump() const {
        std::ifstream in(dir / "dump.json");
        // Parsing with exceptions off turns a missing or broken dump into a discarded value, so
        // the caller's is_object check fails instead of the test throwing.
        return nlohmann::json::parse(in, nullptr, false);
    }
    // The leading space lets a caller append this straight to its other arguments.
    std::string DumpArgument() const { return " --dump-state " + (dir / "dump.json").string(); }
};

TEST_F(HardeningTest, EveryRefusedNumberIsOneClearErrorAndExitCodeTwo) {
    struct Case {
        const char* arguments;
        const char* option;
    };
    // The cases cover values that are not finite, out of range, negative, fractional or followed
    // by stray letters. 1e39 is beyond the largest float, about 3.4e38, and 18446744073709551616
    // is 2 to the power 64, one more than an unsigned 64-bit number can hold.
    const Case cases[] = {
        {"--headless --frame-step nan", "--frame-step"},
        {"--headless --frame-step 0", "--frame-step"},
        {"--headless --frame-step inf", "--frame-step"},
        {"--headless --seconds 1e39", "--seconds"},
        {"--headless --seconds nan", "--seconds"},
        {"--headless --seconds -3", "--seconds"},
        {"--headless --seconds 2x", "--seconds"},
        {"--seed -1", "--seed"},
        {"--seed 18446744073709551616", "--seed"},
        {"--seed 0x10", "--seed"},
        {"--frames 0", "--frames"},
        {"--frames 3.5", "--frames"},
        {"sim --max-hours nan", "--max-hours"},
        {"sim --max-hours 0", "--max-hours"},
        {"sim --runs 99999999999", "--runs"},
        {"sim --speed 3", "--speed"},
        {"sim --return-life 1.5", "--return-life"},
        {"sim --return-after-waves -1", "--return-after-waves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(Run(c.arguments), 2);
        const std::string out = Output();
        // Exactly one newline means exactly one line of output, so a usage text or a second
        // message after the error would fail here.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
        EXPECT_NE(out.find(c.option), std::string::npos) << out;
    }
    // The extremes that are allowed still are.
    EXPECT_EQ(Run("--headless --scene demo --seconds 0.1 --seed 18446744073709551615"), 0) << Output();
}

TEST_F(HardeningTest, WhatIsEchoedFromTheCommandLineHasItsControlBytesEscaped) {
    // The shell's printf turns \033 into a real escape byte, so the executable receives the raw
    // control sequence as the scene name.
    EXPECT_EQ(Run("--scene \"$(printf \"a\\033[2Jb\")\""), 2);
    EXPECT_EQ(Output().find('\033'), std::string::npos) << "the terminal would obey it";
    EXPECT_NE(Output().find("a\\x1b[2Jb"), std::string::npos) << Output();
}

TEST_F(HardeningTest, AScriptMustBeARegularFileOfBoundedSize) {
    // Each path would trouble a plain read: /dev/zero has no end, opening a pipe without a writer
    // waits forever, the 5 MiB file is over the size limit, and a folder is not a file.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::ofstream(dir / "huge.txt") << std::string(5 * 1024 * 1024, '#');
    for (const std::string& script : {std::string("/dev/zero"), (dir / "fifo").string(), (dir / "huge.txt").string(), dir.string()}) {
        SCOPED_TRACE(script);
        EXPECT_EQ(Run("--headless --seconds 1 --script " + script), 2);
        EXPECT_NE(Output().find("cannot read the input script"), std::string::npos) << Output();
    }
    // This script is a regular file of small size, so it is read and then refused for its content.
    // The error quotes the bad text, which must come out escaped.
    std::ofstream(dir / "junk.txt") << "0.5 key \x01\x1b]0;pwned\x07\n";
    EXPECT_EQ(Run("--headless --seconds 1 --script " + (dir / "junk.txt").string()), 2);
    EXPECT_EQ(Output().find('\x1b'), std::string::npos) << "binary junk is not echoed raw";
    EXPECT_NE(Output().find("\\x1b]0;pwned\\x07"), std::string::npos) << Output();
}

// This test holds the folder as a running game would; a second game is turned away at once.
TEST_F(HardeningTest, ASecondGameOnOneDataFolderSaysSoAndStops) {
    // The data path is shared by the whole test process, so the old one is kept and put back once
    // the claim is released.
    const std::string previous = Application::persistentDataPath();
    Application::SetPersistentDataPath(data.string());
    std::string error;
    ASSERT_EQ(DataFolder::ClaimFolder(error), DataFolder::Claim::claimed) << error;
    // The claim is held by this process and the game runs in another, so the lock has to work
    // between processes.
    EXPECT_EQ(Run("--headless --scene demo --seconds 1"), 1);
    EXPECT_NE(Output().find("another game is already using the data folder"), std::string::npos) << Output();
    EXPECT_EQ(Run("sim --until runs --runs 1"), 1) << "the sim with --data-dir takes the same lock";
    EXPECT_FALSE(fs::exists(data / "options.fun")) << "nothing was written";

    // After the release the same folder works again. This run also writes options.fun, which gives
    // meaning to the earlier check that the file was absent.
    DataFolder::Release();
    Application::SetPersistentDataPath(previous);
    EXPECT_EQ(Run("--headless --scene main --seconds 1"), 0) << Output();
    EXPECT_TRUE(fs::exists(data / "options.fun"));
}

// With no room to write, the game is not killed mid-save: every save fails with its line.
TEST_F(HardeningTest, AFileSizeLimitMakesSavesFailInsteadOfKillingTheGame) {
    // The limit binds the game alone; what it says goes through a pipe to a file it could not write.
    const std::string command = "(ulimit -f 0; " + Command("--headless --scene main --seconds 2") +
                                " 2>&1; echo \"exit $?\") | cat >" + (dir / "out.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_NE(Output().find("exit 0"), std::string::npos) << Output();
    EXPECT_NE(Output().find("could not save options.fun"), std::string::npos) << Output();
    EXPECT_NE(Output().find("File too large"), std::string::npos) << Output();
    EXPECT_TRUE(fs::is_empty(data)) << "no temporary file is left behind";
}

// A save written by hand: every level at the 32-bit limit (one below zero), a negative diamond store.
// Unclamped, the first round's casts of such values overflow, which the sanitizer build traps.
TEST_F(HardeningTest, ASaveWithImpossibleLevelsLoadsClampedAndPlaysAtNormalCost) {
    GameData record;
    // The loop walks the record's own member table and picks the 32-bit integers by type, so a
    // field of that type added to the table is covered too. The special values below must be set
    // after it, or the loop would overwrite them.
    for (const auto& member : RecordFormat<GameData>::members)
        if (const auto* field = std::get_if<int32_t GameData::*>(&member.field))
            record.*(*field) = std::numeric_limits<int32_t>::max();
    record.laserLengthLevelPermanent = std::numeric_limits<int32_t>::min();
    record.motherShipDiamondCount = -50;
    record.weaponGunUnlocked = true;
    // Encoding with the game's own codec gives a file that is well formed, so the values in it are
    // what the load has to deal with.
    const auto bytes = EncodeRecord(record);
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the game starts.
    std::ofstream(data / "player.fun", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                               std::streamsize(bytes.size()));
    // Through the opening, land, and let the first waves come at the clamped weapons.
    std::ofstream land(dir / "land.txt");
    // This writes thirteen lines, one for each second from 4 to 16, and the click on the button
    // follows at 20.
    for (int t = 4; t <= 16; ++t) land << t << " point 960 540\n";
    land << "20 click ShipGoButton\n";
    // Closing writes out the buffered lines; without it the game could read a script that is empty
    // or cut short.
    land.close();
    ASSERT_EQ(Run("--headless --scene main --seconds 60 --seed 3 --script " + (dir / "land.txt").string() + DumpArgument()), 0)
            << Output();
    EXPECT_NE(Output().find("player.fun: values out of range were clamped"), std::string::npos) << Output();
    const nlohmann::json registry = Dump()["registry"];
    ASSERT_TRUE(registry.is_object()) << Output();
    // The game ran in another process, so the level limits must be published in this one too
    // before LevelMax is asked for them.
    UpgradeTreeData::PublishLevelMaxima(UpgradeTreeData::Load());
    int levels = 0;
    const std::set<std::string> unlockOnly = {"weaponGun",   "weaponLightning",  "weaponMissile",
                                              "weaponLaser", "weaponTeslaTower", "miningIgnoreMonster"};
    // Unlock keys are skipped because they are not checked as levels. laserLength was saved at the
    // lowest 32-bit value and must come up to 0; the others were saved at the highest and must
    // come down to their own maximum.
    for (const auto& [key, stat] : registry["stats"].items()) {
        if (unlockOnly.contains(key)) continue;
        EXPECT_EQ(stat["level"], key == "laserLength" ? 0 : DataManager::LevelMax(key)) << key;
        ++levels;
    }
    // The count guards the loop itself, which would pass without checking anything if the dump
    // held no stats.
    EXPECT_EQ(levels, 35);
    EXPECT_EQ(registry["motherShipDiamondCount"], 0);
    EXPECT_EQ(Dump()["game"]["thisGameState"], "playing");
}

// A copy of the assets made of links to the real ones, with one entry replaced or left out.
struct DamagedAssets {
    fs::path root;
    // The replaced entry is left out of the links, so writing the new text creates a file here and
    // does not go through a link into the real assets. The target folder must be new, since making
    // a link that already exists throws. Cleaning up is left to the fixture; remove_all deletes
    // the links and not what they point to.
    DamagedAssets(const fs::path& at, const std::string& replaced, const std::string& text) : root(at) {
        fs::create_directories(root);
        for (const auto& entry : fs::directory_iterator(DEEPFIELD_SOURCE_ASSETS))
            if (entry.path().filename() != replaced) fs::create_symlink(entry.path(), root / entry.path().filename());
        if (!text.empty()) std::ofstream(root / replaced) << text;
    }
};

TEST_F(HardeningTest, ADamagedInstallStopsBeforeAnyWindowWithTheFileAndTheProblem) {
    struct Case {
        const char* replaced;
        std::string text;  // empty: the entry is missing
        const char* said;
    };
    const std::string levelHead = "<?xml version=\"1.0\"?><levels>";
    // The cases range from a missing entry through broken XML to readable XML with wrong content.
    // In the fourth, "mite_3" has two parts where name_count_way needs three, while the other two
    // lists are well formed, so the message must name the first.
    const Case cases[] = {
        {"levelsXML.xml", "<levels><level levelIndex=\"0\"", "levelsXML.xml"},
        {"levelsXML.xml", "", "levelsXML.xml: the file is missing"},
        {"levelsXML.xml", levelHead + "</levels>", "levelsXML.xml: wave 0 has no levelContent"},
        {"levelsXML.xml",
         levelHead + "<level levelIndex=\"0\" levelContent=\"mite_3\" levelContent2=\"a_1_line\" levelContent3=\"a_1_line\"/></levels>",
         "wave 0 levelContent \"mite_3\" is not a list of name_count_way groups"},
        {"UpgradeTree.xml", "<upgradeTree>", "UpgradeTree.xml: it holds no upgrade tree"},
        {"LanguageXML.xml", "<nothing/>", "LanguageXML.xml: it holds no texts"},
        {"Monsters", "", "Monsters: there are no monster files"},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // The counter gives a new folder to each case, so links and files from the case before
        // cannot get in the way.
        const DamagedAssets assets(dir / ("assets" + std::to_string(made++)), c.replaced, c.text);
        // No --headless is given, so this is a normal start that has to end by itself with the
        // error.
        EXPECT_EQ(Run("--assets " + assets.root.string()), 2);
        EXPECT_NE(Output().find(c.said), std::string::npos) << Output();
        EXPECT_NE(Output().find("error: the game's data is damaged"), std::string::npos) << Output();
    }
    fs::create_directories(dir / "empty");
    // A folder that exists but is empty counts as damaged data, while a path that does not exist
    // is reported as no folder found. Both end with code 2, so the text tells them apart.
    EXPECT_EQ(Run("--assets " + (dir / "empty").string()), 2);
    EXPECT_NE(Output().find("empty/Monsters: there are no monster files"), std::string::npos) << Output();
    EXPECT_EQ(Run("--assets " + (dir / "nonexistent").string()), 2);
    EXPECT_NE(Output().find("no assets folder found"), std::string::npos) << Output();
}

}  // namespace
}  // namespace df
