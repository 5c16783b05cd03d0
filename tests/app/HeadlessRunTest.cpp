// The executable end to end: options, headless runs, the state dump, replay by seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The tests run the real executable as a separate process and check what a user would see: the
// exit code, the printed text and the dumped state. Run collects both output streams in out.txt,
// Output reads that file, and Dump reads a named JSON file from the same folder. Each call of Run
// replaces the text of the one before, so it must be checked in between. The folder is made for
// one test and removed after it.
struct Executable : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("deepfield-app-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Executable() { fs::create_directories(dir); }
    ~Executable() override { fs::remove_all(dir); }

    int Run(const std::string& arguments) {
        const std::string command = std::string(DEEPFIELD_EXE) + " --data-dir " + (dir / "data").string() + " " +
                                    arguments + " >" + (dir / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    nlohmann::json Dump(const std::string& name) {
        std::ifstream in(dir / name);
        // A missing or broken file gives a discarded value instead of an exception, which the
        // is_object check then reports along with the output.
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string Output() {
        std::ifstream in(dir / "out.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(Executable, HelpListsTheOptionsAndBadOptionsFail) {
    EXPECT_EQ(Run("--help"), 0);
    for (const char* option : {"--headless", "--seconds", "--script", "--dump-state", "--screenshot", "--seed", "--data-dir",
                               "--dev", "--screenshot-size"})
        EXPECT_NE(Output().find(option), std::string::npos) << option;
    // Here any nonzero code will do, including the -1 that Run gives when the shell did not exit
    // normally.
    EXPECT_NE(Run("--no-such-option"), 0);
    EXPECT_NE(Run("--platform phone"), 0);
}

TEST_F(Executable, HeadlessRunWritesTheDumpAndReplaysBySeed) {
    const std::string run = "--headless --scene demo --seconds 3 --seed 7 --dump-state ";
    // Both runs use the same data folder, so the second starts with whatever the first left there
    // and must still end in the same state.
    ASSERT_EQ(Run(run + (dir / "a.json").string()), 0) << Output();
    ASSERT_EQ(Run(run + (dir / "b.json").string()), 0) << Output();
    nlohmann::json a = Dump("a.json"), b = Dump("b.json");
    ASSERT_TRUE(a.is_object()) << Output();
    // No frame step is given, so the default applies: 3 s in steps of 0.02 s are 150 frames.
    EXPECT_EQ(a["engine"]["frames"], 150);
    EXPECT_FLOAT_EQ(a["engine"]["unscaledTime"].get<float>(), 3.0f);
    // The wall time depends on how fast the machine ran, so it is removed from both dumps before
    // they are compared.
    a["engine"].erase("wallSeconds");
    b["engine"].erase("wallSeconds");
    EXPECT_EQ(a, b) << "the same seed and input must give the same state";
}

TEST_F(Executable, ABadOrMissingScriptStopsTheRunAndSaysWhy) {
    std::ofstream(dir / "bad.txt") << "0.5 key Tab\n1.0 jump now\n";
    EXPECT_EQ(Run("--headless --seconds 1 --script " + (dir / "bad.txt").string()), 2);
    EXPECT_NE(Output().find("line 2"), std::string::npos) << Output();
    // A script that cannot be found must also stop the run, and the message has to name the file.
    EXPECT_NE(Run("--headless --seconds 1 --script " + (dir / "missing.txt").string()), 0);
    EXPECT_NE(Output().find("missing.txt"), std::string::npos) << Output();
}

}  // namespace
