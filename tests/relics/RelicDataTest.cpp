// The relic records: the shipped folder holds one good record per relic, with an icon and texts
// in every language, and bad records are left out with one log line each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "relics/RelicData.h"
#include "relics/RelicManager.h"
#include "tests/TestAssets.h"
#include "text/LanguageManager.h"

namespace df {
namespace {

// Checks the relic records and the words that belong to them. ParseRelicData turns one XML text
// into a record or into nothing, and LoadAllRelicData does so for a folder and hands out the same
// records when asked again. Some tests read the shipped data, others write records by hand, in one
// case into a temporary folder set as the resource root. The log, the root and the language table
// are shared state, so tests clear the log before they count its lines and put the other two back.
bool HasDigit(std::string_view text) {
    // The lambda takes unsigned char because isdigit is undefined for negative values, which the
    // bytes of non-ASCII text can have as plain char. An empty text has no digit.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

TEST(RelicDataTest, TheShippedFolderHoldsOneRecordPerRelicWithAnIconAndNoTestFlag) {
    LogBuffer::Clear();
    const auto records = LoadAllRelicData();
    // The message is built only when the check fails, so front() is never called on an empty log.
    EXPECT_TRUE(LogBuffer::Lines().empty()) << LogBuffer::Lines().front().text;
    std::map<std::string, int> seen;
    for (const RelicData* record : records) {
        // Counted and not just noted, so that two files for the same relic show up as 2.
        ++seen[record->relicName];
        EXPECT_FALSE(record->inTest) << record->relicName << " would be the only relic ever offered";
        EXPECT_FALSE(record->relicDetail.empty()) << record->relicName;
        // Fatal, because the lines below read through the pointer.
        ASSERT_NE(record->relicSprite, nullptr) << record->relicName;
        EXPECT_GT(record->relicSprite->width, 0) << record->relicName;
        EXPECT_GT(record->relicSprite->height, 0) << record->relicName;
        EXPECT_FALSE(Resources::Resolve(record->relicSprite->path, {".svg"}).empty()) << record->relicName;
    }
    // A name without a record is inserted by the lookup as 0 and fails. With every known name seen
    // once, the equal sizes below leave no room for a record of another name.
    for (std::string_view name : RelicManager::relicNames) EXPECT_EQ(seen[std::string(name)], 1) << name;
    EXPECT_EQ(records.size(), RelicManager::relicNames.size());
    // The lists hold pointers, so equality means the very same records and not just equal
    // contents.
    EXPECT_EQ(LoadAllRelicData(), records) << "each file is parsed once";
}

TEST(RelicDataTest, EveryRelicHasANameAndADescriptionWithItsNumbersInEveryLanguage) {
    // The table is static, so the test hands it back at its end. The checks in between are not
    // fatal, so they can't skip that.
    LanguageManager::UseTable(ReadTextFile(TestAssetsDir() / "LanguageXML.xml"));
    for (std::string_view name : RelicManager::relicNames)
        for (std::string_view language : LanguageManager::languageNames) {
            const std::string title = LanguageManager::GetText(name, language);
            const std::string detail = LanguageManager::GetText(std::string(name) + "Detail", language);
            EXPECT_FALSE(title.empty()) << name << " in " << language;
            EXPECT_TRUE(HasDigit(detail)) << name << "Detail in " << language << ": \"" << detail << "\"";
        }
    LanguageManager::ResetStaticState();
}

TEST(RelicDataTest, ARecordReadsItsFields) {
    const auto record = ParseRelicData(R"(<relic relicName="hammer" relicSprite="Sprite/relics/hammer" inTest="true">
                                              <relicDetail>stuns</relicDetail></relic>)",
                                         "test");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->relicName, "hammer");
    EXPECT_EQ(record->relicDetail, "stuns");
    EXPECT_TRUE(record->inTest);
    // Compares addresses: loading the same path again must give the same sprite object.
    EXPECT_EQ(record->relicSprite, Resources::LoadSprite("Sprite/relics/hammer"));
}

TEST(RelicDataTest, ABadRecordIsLeftOutWithOneLogLine) {
    for (const char* xml : {
                 "<relic relicName=\"anchor\"",                                             // not XML
                 "<relicData relicName=\"anchor\" relicSprite=\"Sprite/relics/anchor\"/>",  // another element
                 "<relic relicName=\"Anchor\" relicSprite=\"Sprite/relics/anchor\"/>",      // names are exact
                 "<relic relicSprite=\"Sprite/relics/anchor\"/>",                           // no name
                 "<relic relicName=\"anchor\" relicSprite=\"Sprite/relics/anchor\" inTest=\"yes\"/>",
         }) {
        // Cleared for each text, so every bad record has to account for exactly one line of its
        // own.
        LogBuffer::Clear();
        EXPECT_FALSE(ParseRelicData(xml, "test").has_value()) << xml;
        EXPECT_EQ(LogBuffer::Lines().size(), 1u) << xml;
    }
}

TEST(RelicDataTest, ARecordWithoutAnIconIsKeptAndSaysSo) {
    LogBuffer::Clear();
    // Only the name is required. A missing icon costs one log line and leaves a null sprite, and a
    // missing inTest reads as false.
    const auto record = ParseRelicData("<relic relicName=\"anchor\"/>", "test");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->relicSprite, nullptr);
    EXPECT_FALSE(record->inTest);
    EXPECT_EQ(LogBuffer::Lines().size(), 1u);
}

TEST(RelicDataTest, AFolderWithABadFileGivesTheGoodOnesAndWarnsOnce) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("deepfield-relics-" + std::to_string(::getpid()));
    fs::create_directories(root / "RelicFolderTest");
    // Files a and c are good but have no icon, and b names no known relic. That makes three log
    // lines and two records.
    std::ofstream(root / "RelicFolderTest" / "a.xml") << "<relic relicName=\"supplyBox\"/>";
    std::ofstream(root / "RelicFolderTest" / "b.xml") << "<relic relicName=\"nothing\"/>";
    std::ofstream(root / "RelicFolderTest" / "c.xml") << "<relic relicName=\"topLaser\" inTest=\"true\"/>";
    const fs::path previous = Resources::Root();
    Resources::SetRoot(root);
    LogBuffer::Clear();
    const auto first = LoadAllRelicData("RelicFolderTest");
    const auto again = LoadAllRelicData("RelicFolderTest");
    // Both loads are done, so the root goes back and the folder goes away before a fatal check can
    // leave the test.
    Resources::SetRoot(previous);
    fs::remove_all(root);

    ASSERT_EQ(first.size(), 2u);
    // The records come in the order of the file names, and the bad file between them leaves no
    // gap.
    EXPECT_EQ(first[0]->relicName, "supplyBox");
    EXPECT_EQ(first[1]->relicName, "topLaser");
    EXPECT_TRUE(first[1]->inTest);
    EXPECT_EQ(again, first);
    // One line per record without an icon, one for the bad file, none the second time.
    EXPECT_EQ(LogBuffer::Lines().size(), 3u);
}

}  // namespace
}  // namespace df
