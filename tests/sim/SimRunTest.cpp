// "deepfield sim" end to end: a few short runs of the real game played by the bot, twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Application.h"
#include "progression/DataManager.h"
#include "progression/SaveSystem.h"

namespace {

namespace fs = std::filesystem;

// Runs the built executable as a child process, once per call, and judges it by what it leaves
// behind: exit code, report files and log. RunSim builds the arguments for short runs and hands
// them to RunSimWith, which fills a SimOutput and deletes the folder, so the checks work on text
// in memory. LastLine and Rows cut that text into the pieces the tests compare. Each call needs a
// name of its own within the process, because the name decides the folder.
struct SimOutput {
    int exitCode = -1;
    std::string csv, purchases, summary, log;
    bool chart = false;
};

// A file that can't be opened gives an empty string and no error, so a report that was not written
// reads as "". Binary mode keeps the chart's bytes as they are.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The process id keeps test processes running side by side apart; the name separates the calls
// within one process. Only the path is made here, not the folder.
fs::path TestFolder(const std::string& name) {
    return fs::temp_directory_path() / ("deepfield-simtest-" + std::to_string(::getpid()) + "-" + name);
}

// Does not clear the folder first, so a caller can put a save in it beforehand. The seed is fixed
// here, which makes two calls with equal arguments comparable.
SimOutput RunSimWith(const std::string& name, const std::string& arguments) {
    const fs::path dir = TestFolder(name);
    const std::string command = std::string(DEEPFIELD_EXE) + " sim " + arguments + " --seed 7 --out " +
                                (dir / "report").string() + " >" + (dir.string() + ".log") + " 2>&1";
    // An existing folder is fine here. The log lies beside the folder, not in it, and so needs its
    // own removal below.
    fs::create_directories(dir);
    const int status = std::system(command.c_str());
    SimOutput out;
    // std::system returns a wait status, not the exit code: on Linux an exit code of 3 arrives as
    // 768. Anything but a normal exit becomes -1, which fails the checks for 0.
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    out.csv = Slurp(dir / "report" / "runs.csv");
    out.purchases = Slurp(dir / "report" / "purchases.csv");
    out.summary = Slurp(dir / "report" / "summary.txt");
    // A search from position 0 backwards can match only at the start, so this asks whether the
    // file begins with the PNG signature. A missing chart gives false.
    out.chart = Slurp(dir / "report" / "chart.png").rfind("\x89PNG", 0) == 0;
    out.log = Slurp(dir.string() + ".log");
    fs::remove_all(dir);
    fs::remove(dir.string() + ".log");
    return out;
}

// Short runs that each go home after two waves: a few seconds, also under the sanitizers.
SimOutput RunSim(const std::string& name, const std::string& policy, int runs) {
    // Leftovers of an earlier process with the same id would otherwise pass for this run's report.
    fs::remove_all(TestFolder(name));
    return RunSimWith(name, "--policy " + policy + " --until runs --runs " + std::to_string(runs) +
                                    " --return-after-waves 2");
}

std::string LastLine(const std::string& text) {
    const size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    const size_t start = text.rfind('\n', end);
    // For "a\nbc\n" the last character that is no newline is at 3 and the newline before it at 1,
    // so two characters from 2 are taken: "bc". Without an earlier newline the text is taken from
    // 0.
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// Splits at every comma, with no notion of quotes. An empty last cell is lost ("a,b," gives two
// cells), so callers check the row's size before they index it.
std::vector<std::vector<std::string>> Rows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);  // header
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream in(line);
        for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

TEST(SimRun, TheSameSeedGivesTheSameRunsAndEveryRunMakesProgress) {
    // The two calls differ only in folder name, so any difference in the reports comes from the
    // simulation itself.
    const SimOutput first = RunSim("a", "planner", 2);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    const SimOutput second = RunSim("b", "planner", 2);
    ASSERT_EQ(second.exitCode, 0) << second.log;
    EXPECT_EQ(first.csv, second.csv);
    EXPECT_EQ(first.summary, second.summary);
    EXPECT_TRUE(first.chart);

    const auto rows = Rows(first.csv);
    ASSERT_EQ(rows.size(), 2u) << first.csv;
    for (const auto& row : rows) {
        // Guards the index 12 used below; an assertion stops the test before a short row is read
        // out of bounds.
        ASSERT_GE(row.size(), 13u) << first.csv;
        EXPECT_GE(std::stoi(row[1]), 2) << "waves reached, run " << row[0];
        EXPECT_GT(std::stoi(row[3]), 0) << "gold earned, run " << row[0];
        EXPECT_GT(std::stoi(row[6]), 0) << "diamonds delivered, run " << row[0];
        EXPECT_GT(std::stoi(row[7]), 0) << "upgrades bought with gold, run " << row[0];
        EXPECT_EQ(row[10], "waveCount") << "went home as told, run " << row[0];
        EXPECT_GT(std::stod(row[12]), 0) << "game time, run " << row[0];
    }
    EXPECT_NE(first.summary.find("policy planner, seed 7: 2 runs"), std::string::npos) << first.summary;
    EXPECT_EQ(LastLine(first.purchases).find("baseSetSail"), std::string::npos) << first.purchases;
}

// A player with the diamonds for everything: the planner buys its whole plan on the mothership,
// then "setSail", and the game ends there, with that purchase as the last line.
TEST(SimRun, AGameThatSetsSailEndsItsPurchasesWithSetSail) {
    const std::string name = "sail";
    const fs::path data = TestFolder(name) / "data";
    fs::remove_all(TestFolder(name));
    fs::create_directories(data);
    const std::string previousData = df::Application::persistentDataPath();
    df::Application::SetPersistentDataPath(data.string());
    // Starts from the default values, so that the save differs from a new game only in the
    // diamonds set next.
    df::DataManager::ResetStaticState();
    df::DataManager::motherShipDiamondCount = df::DataManager::diamondsInventoryCount = 60000;
    df::SaveSystem::SaveGameData();
    // The child process reads the save through --data-dir. This process gets its defaults and its
    // old data path back, so later tests don't inherit the rich player.
    df::DataManager::ResetStaticState();
    df::Application::SetPersistentDataPath(previousData);

    // Calls RunSimWith directly: RunSim would delete the folder together with the save just
    // written.
    const SimOutput out = RunSimWith(name, "--policy planner --until setSail --max-hours 1 --data-dir " + data.string());
    ASSERT_EQ(out.exitCode, 0) << out.log;
    EXPECT_NE(out.summary.find("setSail after"), std::string::npos) << out.summary;
    const std::string last = LastLine(out.purchases);
    // The comma at the end of the prefix makes sure the currency cell is exactly "diamond".
    EXPECT_EQ(last.rfind("0,baseSetSail,1,10000,diamond,", 0), 0u) << out.purchases;
    EXPECT_TRUE(Rows(out.csv).empty()) << "no run was needed";
}

TEST(SimRun, TheGreedyBotSpendsItsGold) {
    const SimOutput out = RunSim("greedy", "greedy", 1);
    ASSERT_EQ(out.exitCode, 0) << out.log;
    const auto rows = Rows(out.csv);
    ASSERT_EQ(rows.size(), 1u) << out.csv;
    ASSERT_GE(rows[0].size(), 13u) << out.csv;
    EXPECT_GT(std::stoi(rows[0][4]), 0) << "gold spent";
    EXPECT_LE(std::stoi(rows[0][4]), std::stoi(rows[0][3])) << "never more than earned";
}

TEST(SimRun, RejectsAnUnknownPolicy) {
    const SimOutput out = RunSim("bad", "lazy", 1);
    EXPECT_NE(out.exitCode, 0);
    // RunSim emptied the folder first, so an empty text means this call wrote no rows, not even a
    // header.
    EXPECT_TRUE(out.csv.empty());
}

}  // namespace
