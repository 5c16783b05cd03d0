// The command line: options a simulation shares with the game, wherever they are written, and the
// help of "sim" listing them.
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace df {
namespace {

// Parse puts a program name before the words, builds an argv array from them and hands it to the
// real parser in this process. The tests then read the returned options, or the exit code when the
// optional is empty. An empty result means that the program should stop, which covers both a
// printed help text and a refused option. The tests start exitCode at -1 so that a value set by
// the parser can be told apart.
std::optional<CommandLine> Parse(std::vector<std::string> words, int& exitCode) {
    words.insert(words.begin(), "deepfield");
    std::vector<char*> argv;
    // The parser wants writable char pointers. They point into the strings of words, so that
    // vector must not change or go away before the parser returns.
    for (std::string& word : words) argv.push_back(word.data());
    return ParseCommandLine(int(argv.size()), argv.data(), exitCode);
}

TEST(CommandLine, SimTakesTheRunOptionsBeforeOrAfterItsName) {
    // Both lists hold the same options and differ in where "sim" stands, so one set of checks
    // serves for both.
    for (const auto& words : {std::vector<std::string>{"sim", "--seed", "3", "--data-dir", "d", "--frame-step", "0.05",
                                                       "--assets", "a", "--platform", "android"},
                              std::vector<std::string>{"--seed", "3", "--data-dir", "d", "--frame-step", "0.05", "--assets",
                                                       "a", "--platform", "android", "sim"}}) {
        int exitCode = -1;
        const auto options = Parse(words, exitCode);
        ASSERT_TRUE(options) << words.front();
        EXPECT_TRUE(options->simulate);
        EXPECT_EQ(options->seed, 3u);
        EXPECT_TRUE(options->seedGiven);
        EXPECT_EQ(options->dataDir, "d");
        EXPECT_FLOAT_EQ(options->frameStep, 0.05f);
        EXPECT_EQ(options->assets, "a");
        EXPECT_EQ(options->platform, "android");
    }
}

TEST(CommandLine, ASimulationReplaysSeedOneUnlessToldOtherwise) {
    int exitCode = -1;
    const auto sim = Parse({"sim"}, exitCode);
    ASSERT_TRUE(sim);
    EXPECT_EQ(sim->seed, 1u);
    // With no words argv holds just the program name, which starts the game itself.
    const auto game = Parse({}, exitCode);
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->seedGiven) << "the game itself draws a seed";
}

TEST(CommandLine, SimHelpListsEveryOptionASimulationUses) {
    // The help is printed by this very process, so its standard output is captured around the call
    // and given back before the checks.
    testing::internal::CaptureStdout();
    int exitCode = -1;
    // Help also returns no options; the exit code of 0 is what sets it apart from an error.
    EXPECT_FALSE(Parse({"sim", "--help"}, exitCode));
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_EQ(exitCode, 0);
    for (const char* option : {"--policy", "--until", "--runs", "--max-hours", "--speed", "--return-life",
                               "--return-after-waves", "--out", "--skip", "--seed", "--data-dir", "--frame-step",
                               "--assets", "--platform"})
        EXPECT_NE(help.find(option), std::string::npos) << option << "\n" << help;
    EXPECT_EQ(help.find("--scene"), std::string::npos) << "a simulation always plays the main scene";
}

TEST(CommandLine, SimRejectsOptionsItWouldIgnore) {
    int exitCode = -1;
    // The game accepts --scene, but after "sim" it must be refused with a nonzero code and not
    // silently dropped.
    EXPECT_FALSE(Parse({"sim", "--scene", "waves"}, exitCode));
    EXPECT_NE(exitCode, 0);
}

}  // namespace
}  // namespace df
