// The level table and the wave-content grammar: parsing, lookup by index, content columns, the
// shipped table, and the authoring tools.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/platform/Application.h"
#include "tests/waves/WavesFixture.h"
#include "waves/MonsterLevel.h"
#include "waves/MonsterLevelsXML.h"

namespace df::test {
namespace {

// Follows a wave from its text to its monsters. ParseWaveContent cuts a string into groups of
// name, count and way, or fails as a whole; LevelManager finds that string in an XML table by wave
// index and column; BuildMonsterLevel then ties each group to a monster template. The grammar and
// table tests pass literal text to functions that need no scene, while the LevelManagerTest cases
// use the levels and director objects of the common fixture. The log buffer outlives a single
// call, so tests that count its lines clear it first.
TEST(WaveContentGrammar, ReadsGroupsInOrderAndIgnoresTokensAfterTheThird) {
    const auto groups = ParseWaveContent("monsterA_4_sector,monsterA_2_average,ox_7_oxGroup_extra_tokens,mite_-2_line");
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->size(), 4u);
    EXPECT_EQ((*groups)[0].monsterName, "monsterA");
    EXPECT_EQ((*groups)[0].monsterCount, 4);
    EXPECT_EQ((*groups)[0].spawnWay, "sector");
    EXPECT_EQ((*groups)[1].spawnWay, "average");
    EXPECT_EQ((*groups)[2].monsterName, "ox");
    EXPECT_EQ((*groups)[2].monsterCount, 7);
    EXPECT_EQ((*groups)[2].spawnWay, "oxGroup");
    // A negative count is valid grammar. It is the spawning that makes nothing of such a group, as
    // the spawn pattern tests check with -4.
    EXPECT_EQ((*groups)[3].monsterCount, -2);
}

TEST(WaveContentGrammar, AnyMalformedGroupFailsTheWholeWave) {
    // The count must be a whole number without blanks, so "x", "3.5", an empty token and " 3" all
    // fail, and 99999999999 is past the 32-bit limit of 2147483647. A stray comma leaves an empty
    // group, which fails the wave even when its neighbours are valid.
    for (const char* content : {"", "mite_3", "mite", "mite_x_line", "mite_3.5_line", "mite__line", "mite_ 3_line",
                                "mite_3_line,", ",mite_3_line", "mite_3_line,,slime_1_line", "mite_3_line,slime",
                                "mite_99999999999_line"}) {
        // Cleared for each string, so that the single line expected below belongs to this parse
        // alone.
        LogBuffer::Clear();
        EXPECT_FALSE(ParseWaveContent(content)) << '"' << content << '"';
        EXPECT_EQ(LogBuffer::Lines().size(), 1u) << '"' << content << '"';
    }
}

TEST(WaveContentGrammar, NamesAndWaysAreKeptExactlyAsWritten) {
    const auto groups = ParseWaveContent(" Mite_1_Line");
    ASSERT_TRUE(groups);
    EXPECT_EQ((*groups)[0].monsterName, " Mite");
    // The capital survives parsing, and it matters later: a group whose way is "Line" instead of
    // "line" spawns nothing.
    EXPECT_EQ((*groups)[0].spawnWay, "Line");
}

// The raw string begins right at the XML declaration, because XML allows nothing before it. The
// entries are chosen to trip a careless lookup: index 1 occurs twice under different element
// names, "02" and " 3" match only if read as numbers, and index 4 has no content column.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<levels>
  <!-- a comment between entries -->
  <level levelIndex="0" levelContent="a_1_line" levelContent2="b_1_line"/>
  <wave levelIndex="1" levelContent="first_1_line"/>
  <level levelIndex="1" levelContent="second_1_line"/>
  <level levelIndex="02" levelContent="zero_1_line"/>
  <level levelIndex=" 3" levelContent="space_1_line"/>
  <level levelIndex="4"/>
</levels>)";

TEST(LevelTable, FindsTheFirstEntryWithTheIndexAsPlainText) {
    struct Case {
        int index;
        const char* column;
        // No value means that no entry has the index; an empty string means that the entry exists
        // without this column. The comparison below keeps the two apart.
        std::optional<std::string> content;
    };
    for (const auto& [index, column, content] : {
             Case{0, "levelContent", "a_1_line"},
             Case{0, "levelContent2", "b_1_line"},
             Case{0, "levelContent3", ""},          // an absent column reads as empty
             Case{1, "levelContent", "first_1_line"},  // any element name; the first of two wins
             Case{2, "levelContent", std::nullopt},    // "02" never matches 2
             Case{3, "levelContent", std::nullopt},    // nor " 3" 3
             Case{4, "levelContent", ""},
             Case{5, "levelContent", std::nullopt},
             Case{-1, "levelContent", std::nullopt},
         })
        EXPECT_EQ(LevelManager::FindLevelContent(kTable, column, index), content) << index << " " << column;
}

TEST(LevelTable, AMalformedTableHasNoEntries) {
    LogBuffer::Clear();
    // The text breaks off inside a tag, so parsing fails and leaves one log line.
    EXPECT_FALSE(LevelManager::FindLevelContent("<levels><level levelIndex=\"0\"", "levelContent", 0));
    EXPECT_EQ(LogBuffer::Lines().size(), 1u);
    // This table is well-formed, and its entry would match by index and column, but the root
    // element is not "levels".
    EXPECT_FALSE(LevelManager::FindLevelContent("<other><level levelIndex=\"0\" levelContent=\"a_1_line\"/></other>",
                                                "levelContent", 0));
}

TEST(LevelTable, ADrawPicksTheColumnByThirds) {
    struct Case {
        float v;
        const char* column;
    };
    // Each limit belongs to the column above it: 0.3299 still gives the first column and 0.33 the
    // second. A draw of exactly 1 must also land in the last one.
    for (auto [v, column] : {Case{0, "levelContent"}, Case{0.3299f, "levelContent"}, Case{0.33f, "levelContent2"},
                             Case{0.6599f, "levelContent2"}, Case{0.66f, "levelContent3"}, Case{1, "levelContent3"}})
        EXPECT_STREQ(LevelManager::ContentNameForDraw(v), column) << v;
}

struct LevelManagerTest : WavesTest {};

TEST_F(LevelManagerTest, WithoutRandomColumnsTheSceneColumnStaysAtEveryRoundAndCycle) {
    levels->levelContentName = "levelContent3";
    director->ResetData();
    // Waves run from 0 to monsterLevelsCount inclusive, so this index is the first one beyond the
    // cycle.
    director->SpawnMonsterLevel(director->monsterLevelsCount + 1);
    levels->DrawLevelContent();
    EXPECT_EQ(levels->levelContentName, "levelContent3");
}

TEST_F(LevelManagerTest, WithRandomColumnsEveryColumnComesUp) {
    levels->randomLevelContent = true;
    std::set<std::string> seen;
    // With even draws, a given column is missed 60 times in a row with a chance of about 0.67 to
    // the power of 60, far below one in a billion, so the test does not fail by bad luck.
    for (int i = 0; i < 60; ++i) {
        levels->DrawLevelContent();
        seen.insert(levels->levelContentName);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"levelContent", "levelContent2", "levelContent3"}));
}

TEST_F(LevelManagerTest, AnUnknownMonsterGivesAGroupWithoutTemplateAndLeavesTheOthers) {
    const auto level = BuildMonsterLevel("walker_2_line,nobody_3_sector,walker_1_average");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->monsterGroups.size(), 3u);
    EXPECT_NE(level->monsterGroups[0].monsterTemplate, nullptr);
    EXPECT_EQ(level->monsterGroups[1].monsterTemplate, nullptr);
    EXPECT_EQ(level->monsterGroups[1].monsterCount, 3);
    EXPECT_NE(level->monsterGroups[2].monsterTemplate, nullptr);
    EXPECT_TRUE(LogBuffer::Contains("Monsters/nobody"));
}

// The shipped table covers every wave of the cycle in every column, and every group resolves.
TEST_F(LevelManagerTest, TheShippedTableIsCompleteAndEveryGroupSpawns) {
    const std::set<std::string> ways{"random", "sector", "line", "oxGroup", "average"};
    std::set<std::string> kinds;
    for (const char* column : {"levelContent", "levelContent2", "levelContent3"}) {
        levels->levelContentName = column;
        // The bound is inclusive: the last wave has the index monsterLevelsCount itself, and the
        // check after the loop makes sure that the table ends there.
        for (int index = 0; index <= director->monsterLevelsCount; ++index) {
            const auto content = levels->GetCurrentLevelContent(index);
            ASSERT_TRUE(content) << column << " " << index;
            const auto level = BuildMonsterLevel(*content);
            ASSERT_TRUE(level) << column << " " << index << ": " << *content;
            for (const MonsterGroup& group : level->monsterGroups) {
                EXPECT_NE(group.monsterTemplate, nullptr) << column << " " << index;
                EXPECT_GT(group.monsterCount, 0) << column << " " << index;
                EXPECT_TRUE(ways.count(group.thisSpawnWay)) << column << " " << index << " " << group.thisSpawnWay;
                // EXPECT_NE above reports a missing template but does not stop the test, so null
                // has to be handled here too.
                kinds.insert(group.monsterTemplate ? group.monsterTemplate->path : "");
            }
        }
        EXPECT_FALSE(levels->GetCurrentLevelContent(director->monsterLevelsCount + 1)) << column;
    }
    EXPECT_GE(kinds.size(), 9u) << "five plain monsters and the four special kinds";
}

TEST_F(LevelManagerTest, AuthoringToolsWriteIntoTheDataFolder) {
    namespace fs = std::filesystem;
    const fs::path data = Application::persistentDataPath();
    LevelManager::CreateLevelXML();
    const std::string written = ReadTextFile(data / "Jsons" / "levelsXML.xml");
    EXPECT_NE(written.find("standalone=\"yes\""), std::string::npos);
    EXPECT_EQ(LevelManager::FindLevelContent(written, "levelContent", 3), "monsterA_3_random");
    EXPECT_EQ(LevelManager::FindLevelContent(written, "levelContent", 9), "monsterA_9_random");
    EXPECT_FALSE(LevelManager::FindLevelContent(written, "levelContent", 10));

    MonsterLevelsXML::CreateLevelsXML();
    // Clearing between writing and reading makes sure that the lines checked below come from
    // ReadLevels.
    LogBuffer::Clear();
    MonsterLevelsXML::ReadLevels();
    EXPECT_TRUE(LogBuffer::Contains("index   3"));
    EXPECT_TRUE(LogBuffer::Contains("detail   a_3b_3"));

    LogBuffer::Clear();
    LevelManager::ReadLevelXML();
    levels->levelContentName = "levelContent";
    // The reader logs the index directly followed by the content. If wave 15 were missing, the
    // fallback would search for "15?" and the check would fail instead of reading an empty
    // optional.
    EXPECT_TRUE(LogBuffer::Contains("15" + levels->GetCurrentLevelContent(15).value_or("?")));
}

}  // namespace
}  // namespace df::test
