// End to end: the executable plays the "waves" scene headless, a round with the base switched on
// and no weapons, until the base falls; the state dump shows the lost round.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

TEST(LostRoundRun, WithoutWeaponsTheBaseFallsAndTheDumpShowsTheLoss) {
    const fs::path dir = fs::temp_directory_path() / ("deepfield-waves-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string command = std::string(DEEPFIELD_EXE) + " --headless --scene waves --seconds 120 --seed 11" +
                                " --data-dir " + (dir / "data").string() + " --dump-state " +
                                (dir / "dump.json").string() + " >" + (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream output(dir / "out.txt");
    const std::string log{std::istreambuf_iterator<char>(output), {}};
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    std::ifstream in(dir / "dump.json");
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    fs::remove_all(dir);
    ASSERT_TRUE(dump.is_object()) << log;

    EXPECT_EQ(dump["game"]["thisGameState"], "gameOver");
    EXPECT_EQ(dump["wallet"]["coinCount"], 0);
    EXPECT_EQ(dump["wallet"]["diamondCount"], 3);
    const nlohmann::json& base = dump["base"];
    EXPECT_EQ(base["on"], false);
    EXPECT_EQ(base["ruin"], true);
    // The scene's wallet carries 25 gold and 7 diamonds into the round: the gold is lost,
    // half the diamonds (rounded down) are kept and the other half spray out as drops.
    EXPECT_EQ(base["lastDeath"]["goldLost"], 25);
    EXPECT_EQ(base["lastDeath"]["diamondsCarried"], 7);
    EXPECT_EQ(base["lastDeath"]["diamondsKept"], 3);
    EXPECT_EQ(base["lastDeath"]["diamondDrops"], 3);

    const nlohmann::json& waves = dump["waves"];
    EXPECT_GE(waves["globalWave"].get<int>(), 1) << "at least the first wave came";
    EXPECT_GT(waves["monstersAlive"].get<int>(), 0) << "the monsters that won are still on the field";
    EXPECT_EQ(waves["waveState"], "MonsterTime");
    ASSERT_FALSE(waves["settlements"].empty());
    EXPECT_TRUE(waves["settlements"][0]["begun"]);
    EXPECT_EQ(waves["settlements"][0]["goldFromMonster"], 0) << "no weapon killed anything";
}

}  // namespace
