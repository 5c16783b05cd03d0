// End to end: the executable plays the "mining" scene headless over several waves; the gun clears
// them, the robots work the pauses, and the dump's mined gold and diamonds (what reached the
// wallet) equal what the wave settlement records booked.
#include <gtest/gtest.h>

#include "tests/HeadlessRun.h"

namespace {

int64_t SettlementTotal(const nlohmann::json& settlements, const char* field) {
    int64_t total = 0;
    for (const nlohmann::json& record : settlements) total += record[field].get<int64_t>();
    return total;
}

TEST(MiningRun, RobotsDeliverBetweenWavesAndTheSettlementBooksEveryLoad) {
    const auto run = df::test::HeadlessRun::Of("--scene mining --seconds 120 --seed 5");
    const std::string& log = run.log;
    ASSERT_EQ(run.exitCode, 0) << log;
    const nlohmann::json& dump = run.dump;
    ASSERT_TRUE(dump.is_object()) << log;

    EXPECT_EQ(log.find("warning"), std::string::npos) << log;
    EXPECT_NE(log.find("ad: load full-screen video"), std::string::npos) << "the ad canvas preloads an ad";
    EXPECT_EQ(log.find("ad: show full-screen video"), std::string::npos) << "clearing waves shows no ad";

    const nlohmann::json& waves = dump["waves"];
    EXPECT_GE(waves["waveIndex"].get<int>(), 3) << "several waves came and went";
    EXPECT_EQ(dump["base"]["on"], true) << "the base stands";
    const nlohmann::json& mining = dump["mining"];
    EXPECT_EQ(mining["goldRobotStates"].size(), 3u);
    EXPECT_EQ(mining["diamondRobotStates"].size(), 2u);
    const int64_t gold = mining["goldFromMining"].get<int64_t>();
    const int64_t diamonds = mining["diamondsFromMining"].get<int64_t>();
    EXPECT_GT(gold, 0);
    EXPECT_GT(diamonds, 0);
    EXPECT_EQ(gold, SettlementTotal(waves["settlements"], "goldFromMine"));
    EXPECT_EQ(diamonds, SettlementTotal(waves["settlements"], "diamondFromMine"));
}

}  // namespace
