// Lookups by key and language, the language taken from the options, and the authoring tools.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "progression/OptionsManager.h"
#include "tests/TestAssets.h"
#include "tests/progression/SaveTestSupport.h"
#include "text/LanguageManager.h"

namespace df {
namespace {

using LM = LanguageManager;

// Tests text lookup from the bottom up: first a parsed LanguageTable alone, then LanguageManager's
// static state on top of it, and last the tools that write and read XML files. This small table
// has one entry per lookup rule, such as repeated keys, a missing language or an empty text. The
// manager tests swap it in with UseTable, so they don't depend on the shipped texts. The options
// index has no effect until GetLanguage reads it, which is why tests set the index first and then
// make that call.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<texts>
  <singleText key="start"><english>start</english><chinese>开始</chinese><chineseTraditional>開始</chineseTraditional></singleText>
  <!-- a comment between entries -->
  <singleText key="noTraditional"><english>two</english><chinese>二</chinese></singleText>
  <singleText key="twice"><english>first</english></singleText>
  <singleText key="twice"><english>second</english><chinese>第二</chinese></singleText>
  <singleText key="sameLanguage"><chinese>甲</chinese><chinese>乙</chinese></singleText>
  <singleText key="spaced"><english>Speed </english></singleText>
  <singleText key="marked"><english>a <![CDATA[<b>]]> b</english></singleText>
  <singleText key="empty"><english/></singleText>
</texts>)";

class LanguageManagerTest : public testing::Test {
protected:
    // The language index belongs to OptionsManager, so it is saved and put back by hand; the reset
    // covers the language manager's own state.
    void SetUp() override {
        savedIndex = OptionsManager::languageIndex;
        LM::ResetStaticState();
        LogBuffer::Clear();
    }
    void TearDown() override {
        OptionsManager::languageIndex = savedIndex;
        LM::ResetStaticState();
    }
    int32_t savedIndex = 0;
};

TEST_F(LanguageManagerTest, LookupFollowsTheTableRules) {
    const LanguageTable table = LanguageTable::Parse(kTable, "test");
    struct Case {
        const char* key;
        const char* language;
        // No value means the lookup must find nothing, which is different from finding an empty
        // text.
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"start", "english", "start"},
        {"start", "chineseTraditional", "開始"},
        {"noTraditional", "chinese", "二"},
        {"noTraditional", "chineseTraditional", std::nullopt},  // the other languages do not stand in
        {"twice", "english", "first"},                          // the first entry holding the language wins
        {"twice", "chinese", "第二"},                            // the first lacks it: a later entry supplies it
        {"twice", "chineseTraditional", std::nullopt},
        {"sameLanguage", "chinese", "甲"},                      // the first child of the name
        {"spaced", "english", "Speed "},                        // whitespace is part of the text
        {"marked", "english", "a <b> b"},
        {"empty", "english", ""},                               // an empty text, not a missing one
        {"Start", "english", std::nullopt},                     // keys are case-sensitive
        {"missing", "english", std::nullopt},
        {"start", "french", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string* found = table.Find(c.key, c.language);
        // Stops when only one side has a text, so the comparison below never reads an absent
        // value. If both lack one, the case has passed.
        ASSERT_EQ(found != nullptr, c.text.has_value()) << c.key << " / " << c.language;
        if (found) {
            EXPECT_EQ(*found, *c.text) << c.key << " / " << c.language;
        }
    }
}

TEST_F(LanguageManagerTest, GetTextAnswersInTheCurrentLanguageAndGivesNoTextForNone) {
    LM::UseTable(kTable);
    EXPECT_EQ(LM::currentLanguage, "chinese");  // at program start
    EXPECT_EQ(LM::GetText("start"), "开始");
    // Changing the index alone does nothing; the language switches with the call on the next line.
    OptionsManager::languageIndex = 2;
    LM::GetLanguage();
    EXPECT_EQ(LM::GetText("start"), "開始");
    EXPECT_EQ(LM::GetText("noTraditional"), "");
    EXPECT_EQ(LM::GetText("missing"), "");
    EXPECT_TRUE(LogBuffer::Lines().empty());  // a missing text is not worth a log line
}

TEST_F(LanguageManagerTest, TablesThatCannotBeReadAreEmptyWithOneLogLine) {
    struct Case {
        const char* xml;
        const char* logged;
    };
    // A document that is cut off, a readable one with the wrong root element, and an empty one.
    const Case cases[] = {
        {"<texts><singleText key=\"start\"><english>start</english>", "language table"},
        {"<languages><singleText key=\"start\"><english>start</english></singleText></languages>", "texts"},
        {"", "language table"},
    };
    for (const Case& c : cases) {
        LogBuffer::Clear();
        LM::UseTable(c.xml);
        EXPECT_EQ(LM::GetText("start", "english"), "") << c.xml;
        // Counted after a lookup, so this also shows that searching the empty table adds no
        // message of its own.
        EXPECT_EQ(LogBuffer::Lines().size(), 1u) << c.xml;
        EXPECT_TRUE(LogBuffer::Contains(c.logged)) << c.xml;
    }
}

TEST_F(LanguageManagerTest, TheLanguageIndexPicksTheLanguageAndAnyOtherIndexKeepsIt) {
    struct Case {
        int32_t index;
        const char* language;
    };
    // Each index differs from the language in force before it, beginning with English against the
    // default Chinese. A call that did nothing would therefore fail at the first case.
    const Case cases[] = {{0, "english"}, {2, "chineseTraditional"}, {1, "chinese"}, {0, "english"}};
    for (const Case& c : cases) {
        OptionsManager::languageIndex = c.index;
        LM::GetLanguage();
        EXPECT_EQ(LM::currentLanguage, c.language) << c.index;
        // Covers both neighbours of the valid range 0 to 2 and the extremes of the type, where a
        // careless range check or conversion would go wrong.
        for (int32_t outside : {-1, 3, 100, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
            OptionsManager::languageIndex = outside;
            LM::GetLanguage();
            EXPECT_EQ(LM::currentLanguage, c.language) << c.index << " then " << outside;
        }
    }
}

TEST_F(LanguageManagerTest, AnIndexOutsideTheTableAtProgramStartKeepsChinese) {
    // No valid index has been read yet, so the language kept is the built-in default, not an
    // earlier choice.
    OptionsManager::languageIndex = 7;
    LM::GetLanguage();
    EXPECT_EQ(LM::currentLanguage, "chinese");
}

TEST_F(LanguageManagerTest, AFormattedTextFillsItsPlacesOrShowsAsItStands) {
    LM::UseTable(R"(<texts>
      <singleText key="two"><english>wave {} with {} gold</english></singleText>
      <singleText key="broken"><english>wave {</english></singleText>
    </texts>)");
    LM::currentLanguage = "english";
    EXPECT_EQ(LM::FormatText("two", 6, 148), "wave 6 with 148 gold");
    // One value for two places: the pattern comes back whole, not half filled as "wave 6 with {}
    // gold".
    EXPECT_EQ(LM::FormatText("two", 6), "wave {} with {} gold") << "too few values";
    EXPECT_EQ(LM::FormatText("broken", 6), "wave {");
    size_t warnings = 0;
    // The comparison adds 1 for each warning and 0 for other levels. The expected two come from
    // the missing value and the broken pattern; the missing key is looked up only after the count.
    for (const auto& line : LogBuffer::Lines()) warnings += line.level == LogLevel::warning;
    EXPECT_EQ(warnings, 2u);
    EXPECT_EQ(LM::FormatText("missing", 6), "");
}

TEST_F(LanguageManagerTest, TheManagerTakesTheLanguageWhenItFirstBecomesActive) {
    Scene scene;
    OptionsManager::languageIndex = 2;
    // Adding the component sets the instance at once, but the language is taken only in the first
    // tick, so the old one is still expected just below.
    auto* manager = scene.CreateGameObject("LanguageManager")->AddComponent<LanguageManager>();
    EXPECT_EQ(LM::instance, manager);
    EXPECT_EQ(LM::currentLanguage, "chinese");
    scene.Tick(0.02f);
    EXPECT_EQ(LM::currentLanguage, "chineseTraditional");
    scene.Destroy(&manager->gameObject());
    // The instance is checked after another tick, once the destruction has been carried out.
    scene.Tick(0.02f);
    EXPECT_EQ(LM::instance, nullptr);
}

// The authoring tools write into the data folder and never touch the installed assets.
class LanguageAuthoringTest : public test::SaveFolderTest {
protected:
    // The base class sets up first and tears down last, so the language state is reset while its
    // folder is in place.
    void SetUp() override {
        SaveFolderTest::SetUp();
        LM::ResetStaticState();
    }
    void TearDown() override {
        LM::ResetStaticState();
        SaveFolderTest::TearDown();
    }
};

TEST_F(LanguageAuthoringTest, TheStarterTableGoesToTheDataFolderOnly) {
    const std::filesystem::path installed = TestAssetsDir() / "LanguageXML.xml";
    const std::string before = ReadTextFile(installed);
    // The time stamp catches what comparing contents can't: a write that puts the same text back.
    const auto stamp = std::filesystem::last_write_time(installed);

    LM::CreateXMLNew();

    const std::filesystem::path written = folder / "StreamAssets" / "LanguageXML.xml";
    ASSERT_TRUE(std::filesystem::exists(written));
    const std::string xml = ReadTextFile(written);
    const LanguageTable table = LanguageTable::Parse(xml, "starter");
    EXPECT_EQ(*table.Find("start", "english"), "start");
    EXPECT_EQ(*table.Find("start", "chinese"), "开始");
    EXPECT_EQ(*table.Find("quit", "english"), "quit");
    EXPECT_EQ(*table.Find("quit", "chinese"), "放弃");
    pugi::xml_document doc;
    // By default pugixml drops the XML declaration. With this flag it becomes the document's first
    // child, where the next check reads its attribute.
    ASSERT_TRUE(doc.load_string(xml.c_str(), pugi::parse_default | pugi::parse_declaration));
    EXPECT_STREQ(doc.first_child().attribute("standalone").value(), "yes");

    EXPECT_EQ(ReadTextFile(installed), before);
    EXPECT_EQ(std::filesystem::last_write_time(installed), stamp);
    // The folder name must be resolved against the data folder; created under the assets it would
    // show up here.
    EXPECT_FALSE(std::filesystem::exists(TestAssetsDir() / "StreamAssets"));
}

TEST_F(LanguageAuthoringTest, SaveXmlReplacesAnOlderFile) {
    LM::CreateXMLNew();
    pugi::xml_document doc;
    // A table without "start", so finding that key afterwards would mean the old file was merged
    // or kept.
    doc.append_child("texts").append_child("singleText").append_attribute("key") = "only";
    // The leading slash does not make the path absolute: the file is read back from below the data
    // folder.
    ASSERT_TRUE(LM::SaveXML("/StreamAssets/LanguageXML.xml", doc));
    const LanguageTable table = LanguageTable::Parse(ReadTextFile(folder / "StreamAssets" / "LanguageXML.xml"), "x");
    EXPECT_EQ(table.Find("start", "english"), nullptr);
}

TEST_F(LanguageAuthoringTest, SaveXmlRefusesPathsThatLeaveTheDataFolder) {
    pugi::xml_document doc;
    doc.append_child("texts");
    // All three lead to the data folder's parent. In the last, two steps up undo a and b and the
    // third leaves the folder, so counting only a leading ".." would not be enough.
    for (const char* path : {"/../escaped.xml", "/StreamAssets/../../escaped.xml", "/a/b/../../../escaped.xml"}) {
        LogBuffer::Clear();
        EXPECT_FALSE(LM::SaveXML(path, doc)) << path;
        // The buffer is cleared for each path, so every refusal has to log exactly one warning of
        // its own.
        EXPECT_EQ(WarningCount(), 1u) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escaped.xml"));
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path().parent_path() / "escaped.xml"));
}

TEST_F(LanguageAuthoringTest, ReadXmlLogsTheEnglishStartAndTheTestLooksUpChinese) {
    LM::UseTable(kTable);
    LM::ReadXML();
    ASSERT_FALSE(LogBuffer::Lines().empty());
    // Only the last line is compared, so messages logged before it don't matter.
    EXPECT_EQ(LogBuffer::Lines().back().text, "start");
    EXPECT_EQ(LM::GetTextTest(), "开始");
}

}  // namespace
}  // namespace df
