// The main scene end to end, through the real input path: the opening on a first start, the launch,
// the landing, waves fought by the gun, coins and mined diamonds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

TEST(JourneyRun, AFirstStartLaunchesLandsAndFightsItsFirstWaves) {
    const fs::path dir = fs::temp_directory_path() / ("deepfield-journey-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::ofstream script(dir / "script.txt");
        for (int t = 4; t <= 16; ++t) script << t << " point 960 540\n";  // through the opening lines
        script << "20 click ShipGoButton\n";
    }
    const std::string command = std::string(DEEPFIELD_EXE) + " --headless --scene main --seconds 120 --seed 1" +
                                " --data-dir " + (dir / "data").string() + " --script " + (dir / "script.txt").string() +
                                " --dump-state " + (dir / "dump.json").string() + " >" + (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir / "dump.json");
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["game"]["thisGameState"], "playing");
    EXPECT_TRUE(dump["base"]["on"].get<bool>());
    EXPECT_GE(dump["waves"]["globalWave"].get<int>(), 2) << "waves follow one another";
    EXPECT_EQ(dump["weapons"]["guns"], 1);
    EXPECT_GT(dump["wallet"]["coinCount"].get<int>(), 0) << "killed monsters paid gold";
    EXPECT_GT(dump["mining"]["diamondsFromMining"].get<int>(), 0) << "the diamond robot delivered";
    EXPECT_TRUE(dump["history"]["openingAnimationShowed"].get<bool>());
    fs::remove_all(dir);
}

}  // namespace
