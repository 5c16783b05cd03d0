// The five spawn patterns: where each monster of a group appears and when, and the groups that
// spawn nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tests/waves/WavesFixture.h"
#include "waves/MonsterOX.h"

namespace df::test {
namespace {

// Starts spawn groups directly on the director and measures where and when their monsters appear.
// SpawnGroup launches the coroutine, which runs up to its first wait at once, so patterns without
// waits can be measured before any frame passes. For the timed patterns the tests advance the
// scene in steps of 0.01 s and count the monsters, holding them still first, since walking would
// change the places measured afterwards.
struct SpawnPatternTest : WavesTest {
    // Distance from the centre at which the patterns begin, just outside the current gun range.
    float SpawnRadius() const { return DataManager::gunRangeValueCurrent() + MonsterManager::kSpawnBeyondRange; }

    // The name is looked up under "Monsters/", so a template registered by a test is found as well
    // as a shipped one. An unknown name still starts the coroutine, which then has to cope without
    // a template.
    void SpawnGroup(const std::string& name, int count, const std::string& way) {
        director->StartCoroutine(director->SpawnMonsterGroup({Resources::LoadTemplate("Monsters/" + name), count, way}));
    }

    // The tests index this list as the order of spawning, so they depend on the scene returning
    // monsters in that order.
    std::vector<Vec3> Positions() {
        std::vector<Vec3> out;
        for (Monster* monster : scene->FindObjectsOfType<Monster>()) out.push_back(monster->transform().position());
        return out;
    }

    // Angle on the ground plane in radians, from -pi to pi. Differences need wrapping before they
    // are compared.
    static float Angle(Vec3 p) { return std::atan2(p.z, p.x); }

    // Monsters stand still once the game is over, so the spawn places stay readable.
    void HoldMonstersInPlace() { game->thisGameState = GameManager::GameState::gameOver; }
};

TEST_F(SpawnPatternTest, LineInTheSecondCycleDoublesTheCountAlongOneRay) {
    director->roundIndex = 2;
    SpawnGroup("walker", 3, "line");
    const std::vector<Vec3> at = Positions();  // all of them at once
    ASSERT_EQ(at.size(), 6u);
    const Vec3 ray = at[0].normalized();
    for (size_t j = 0; j < at.size(); ++j) {
        // Each monster stands 0.35 behind the one before, so the sixth is 1.75 beyond the spawn
        // radius.
        EXPECT_NEAR(at[j].magnitude(), SpawnRadius() + 0.35f * float(j), 1e-4f) << j;
        EXPECT_NEAR(Vec3::Dot(at[j].normalized(), ray), 1.0f, 1e-5f) << j;
        EXPECT_EQ(at[j].y, 0);
    }
}

TEST_F(SpawnPatternTest, SectorRowsHoldElevenOnAQuarterArcEachHalfAUnitFarther) {
    SpawnGroup("walker", 23, "sector");
    const std::vector<Vec3> at = Positions();
    ASSERT_EQ(at.size(), 23u);
    // Every place may be off by 0.05 along both x and z, which makes at most 0.05 x sqrt(2), about
    // 0.071, in any direction.
    const float jitter = 0.05f * std::sqrt(2.0f) + 1e-4f;
    for (size_t i = 0; i < at.size(); ++i) {
        // Integer division gives the row: 23 monsters fill rows 0 and 1 with eleven each and leave
        // one in row 2.
        const float row = float(i / 11);
        EXPECT_NEAR(at[i].magnitude(), SpawnRadius() + 0.5f * row, jitter) << i;
    }
    // Neighbours in a row are 9 degrees apart; the next row starts 9 degrees on from the last start.
    const float ninth = 9 * Mathf::Deg2Rad, slack = 0.03f;
    // Signed turn from a to b. The remainder brings it into -pi to pi, so an arc that crosses the
    // seam of atan2 does not show a jump of a full turn.
    const auto turn = [](Vec3 a, Vec3 b) { return std::remainder(Angle(b) - Angle(a), 2 * Mathf::PI); };
    EXPECT_NEAR(turn(at[0], at[1]), ninth, slack);
    EXPECT_NEAR(turn(at[0], at[10]), 10 * ninth, slack);
    EXPECT_NEAR(turn(at[0], at[11]), ninth, slack);
    EXPECT_NEAR(turn(at[11], at[22]), ninth, slack);
    // The arc starts on the +x or the -x side.
    EXPECT_NEAR(std::fabs(at[0].z), 0, jitter);
}

TEST_F(SpawnPatternTest, AverageSpreadsRoundTheCircleOneEveryTenthOfASecond) {
    HoldMonstersInPlace();
    SpawnGroup("walker", 4, "average");
    std::vector<size_t> counts;
    for (int frame = 0; frame < 40; ++frame) {
        // Counted before the tick, so counts[k] is the number after k x 0.01 s. The checks below
        // keep one step away from the exact moments, where rounding could tip a spawn into either
        // frame.
        counts.push_back(MonsterCount());
        scene->Tick(0.01f);
    }
    EXPECT_EQ(counts[0], 1u);   // the first at once
    EXPECT_EQ(counts[9], 1u);   // the second after 0.1 s
    EXPECT_EQ(counts[11], 2u);
    EXPECT_EQ(counts[21], 3u);
    EXPECT_EQ(counts[31], 4u);
    const std::vector<Vec3> at = Positions();
    for (size_t j = 0; j < at.size(); ++j) {
        EXPECT_NEAR(at[j].magnitude(), SpawnRadius(), 1e-4f);
        if (j > 0) {
            // Four monsters share 360 degrees, so neighbours are 90 apart.
            EXPECT_NEAR(Vec3::Angle(at[j - 1], at[j]), 90, 0.01f) << j;
        }
    }
}

TEST_F(SpawnPatternTest, RandomSpawnsOneEveryTwentiethOfASecondWithADriftingRadius) {
    const int n = 10;
    HoldMonstersInPlace();
    SpawnGroup("walker", n, "random");
    std::vector<size_t> counts;
    for (int frame = 0; frame <= 50; ++frame) {
        counts.push_back(MonsterCount());
        scene->Tick(0.01f);
    }
    EXPECT_EQ(counts[0], 1u);
    // The tenth monster is due at 9 x 0.05 = 0.45 s, which is index 45. Index 44 must still show
    // nine and index 46 ten.
    EXPECT_EQ(counts[(n - 1) * 5 - 1], size_t(n - 1)) << "not all before (n - 1) x 0.05 s";
    EXPECT_EQ(counts[(n - 1) * 5 + 1], size_t(n));
    EXPECT_EQ(counts.back(), size_t(n));
    std::vector<Vec3> at = Positions();
    float r = SpawnRadius();
    for (const Vec3& p : at) {
        // The radius drifts by up to 5 % per monster and the changes multiply, so ten steps reach
        // at most about 1.63 times the start and at least about 0.60 times.
        EXPECT_LE(p.magnitude(), r * std::pow(1.05f, float(n)) + 1e-3f);
        EXPECT_GE(p.magnitude(), r * std::pow(0.95f, float(n)) - 1e-3f);
    }
    // Each further monster is within 5 % of the previous one's radius.
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i].magnitude() / at[i - 1].magnitude(), 1, 0.0501f);
}

TEST_F(SpawnPatternTest, OxGroupStandsInRowsOfThreeAndRunsInSlightlySlanted) {
    RegisterMonsterTemplate("testOx", Walker(3, "MonsterOX"));
    SpawnGroup("testOx", 7, "oxGroup");
    const auto oxen = scene->FindObjectsOfType<MonsterOX>();
    ASSERT_EQ(oxen.size(), 7u);
    const Vec3 anchor = oxen[0]->transform().position();
    EXPECT_NEAR(anchor.magnitude(), SpawnRadius(), 1e-4f);
    const Vec3 inward = -anchor.normalized();
    // The inward direction turned by a quarter on the ground, along which the columns of the herd
    // stand.
    const Vec3 side{-inward.z, 0, inward.x};
    std::map<int, int> perRow;
    for (size_t j = 0; j < oxen.size(); ++j) {
        const Vec3 offset = oxen[j]->transform().position() - anchor;
        const float out = Vec3::Dot(offset, -inward), across = Vec3::Dot(offset, side);
        const int row = int(j / 3), column = int(j % 3);
        // One unit apart both ways before each monster's own factor in [0.8, 1.2].
        EXPECT_GE(out, 0.8f * float(row) - 1e-4f) << j;
        EXPECT_LE(out, 1.2f * float(row) + 1e-4f) << j;
        EXPECT_GE(across, 0.8f * float(column) - 1e-4f) << j;
        EXPECT_LE(across, 1.2f * float(column) + 1e-4f) << j;
        // The same factor scales a monster's row and column distance, so their ratio stays exact:
        // row 1, column 2 gives 0.5 whatever the factor. The first row and column are left out, as
        // they have a distance of zero.
        if (row > 0 && column > 0) {
            EXPECT_NEAR(out / across, float(row) / float(column), 1e-3f) << j;
        }
        ++perRow[row];
        const Vec3 run = oxen[j]->monsterRunDir;
        EXPECT_NEAR(Vec3::Dot(run, inward), 1, 1e-5f);
        EXPECT_NEAR(Vec3::Dot(run, side), 0.2f, 1e-5f);
        // One unit inward and 0.2 sideways make sqrt(1.04), about 1.0198: the direction is not
        // normalized.
        EXPECT_NEAR(run.magnitude(), 1.0198f, 1e-3f);
    }
    EXPECT_EQ(perRow, (std::map<int, int>{{0, 3}, {1, 3}, {2, 1}}));
}

TEST_F(SpawnPatternTest, AnOxOutsideItsHerdStandsStill) {
    RegisterMonsterTemplate("testOx", Walker(3, "MonsterOX"));
    SpawnGroup("testOx", 2, "line");
    // Only the ox group gives a running direction, so an ox placed by another pattern has nowhere
    // to go.
    const Vec3 before = scene->FindObjectsOfType<MonsterOX>()[0]->transform().position();
    Seconds(1);
    EXPECT_EQ(scene->FindObjectsOfType<MonsterOX>()[0]->transform().position(), before);
}

TEST_F(SpawnPatternTest, GroupsThatSpawnNothing) {
    struct Case {
        const char* name;
        int count;
        const char* way;
        int cycle;
    };
    // The cases are an unknown way, a way with the wrong case, counts of zero and below in several
    // cycles, and a name without a template.
    for (const auto& [name, count, way, cycle] : {Case{"walker", 3, "circle", 1}, Case{"walker", 3, "Line", 1},
                                                   Case{"walker", 0, "line", 1}, Case{"walker", 0, "sector", 3},
                                                   Case{"walker", -4, "average", 2}, Case{"nobody", 3, "line", 1}}) {
        director->roundIndex = cycle;
        SpawnGroup(name, count, way);
        // Long enough for the timed patterns to show a late monster too.
        Seconds(0.5f);
        EXPECT_EQ(MonsterCount(), 0u) << name << " " << count << " " << way;
    }
}

// A count that would overflow 32 bits once multiplied by the cycle spawns nothing, with one line.
TEST_F(SpawnPatternTest, ACountThatOverflowsWithTheCycleSpawnsNothing) {
    director->roundIndex = 2;
    LogBuffer::Clear();
    // 2^30 doubled by the second cycle is 2147483648, one more than a signed 32-bit number holds.
    SpawnGroup("walker", 1 << 30, "line");
    EXPECT_EQ(MonsterCount(), 0u);
    EXPECT_EQ(LogBuffer::Lines().size(), 1u);
    EXPECT_TRUE(LogBuffer::Contains("32-bit"));
}

TEST_F(SpawnPatternTest, EveryGroupOfAWaveStartsAtOnce) {
    levels->levelContentName = "levelContent";
    const std::string content = "walker_2_line,walker_3_sector,walker_1_average";
    // The director turns the content into groups and starts them all in the same step.
    const auto level = BuildMonsterLevel(content);
    ASSERT_TRUE(level);
    for (const MonsterGroup& group : level->monsterGroups) director->StartCoroutine(director->SpawnMonsterGroup(group));
    // No frame has passed yet, so 2 + 3 + 1 monsters show that no group waits for the one before
    // it.
    EXPECT_EQ(MonsterCount(), 6u);
}

}  // namespace
}  // namespace df::test
