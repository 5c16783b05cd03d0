// The shipped language table: its layout, every entry in all three languages, no key twice,
// and every key the game asks for by code present.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/resources/Resources.h"
#include "progression/DataManager.h"
#include "tests/StatKeyList.h"
#include "tests/TestAssets.h"
#include "text/LanguageManager.h"

namespace df {
namespace {

using LM = LanguageManager;

// Checks the shipped table in two forms: a pugixml tree for its structure, and the same text
// handed to LanguageManager for its lookups. SetUp has to read the file, parse it and find the
// root before it fills the manager, and a failed assertion there keeps the test body from running.
// Most tests then walk Entries() and compare what they find with the manager's list of language
// names or with its answers. The manager's state is static, so it is reset on both sides of a
// test.
class LanguageTableDataTest : public testing::Test {
protected:
    void SetUp() override {
        LM::ResetStaticState();
        const std::string xml = ReadTextFile(TestAssetsDir() / "LanguageXML.xml");
        ASSERT_FALSE(xml.empty()) << "assets/LanguageXML.xml is missing";
        // pugixml leaves the XML declaration out of the tree unless parse_declaration is added;
        // without that flag the first child would be the root element and the format test could
        // not see version and encoding. The default flags also drop comments and text made of
        // whitespace alone, so indentation between elements never shows up as a child.
        ASSERT_TRUE(doc.load_string(xml.c_str(), pugi::parse_default | pugi::parse_declaration));
        root = doc.child("texts");
        ASSERT_TRUE(root);
        // The file's own text: the resource cache of the test run may hold another root's answer.
        LM::UseTable(xml);
    }
    void TearDown() override { LM::ResetStaticState(); }

    // Returns the elements under the root in file order and keeps entries with equal keys apart,
    // which the duplicate check depends on. Other kinds of node directly under the root are passed
    // over here.
    std::vector<pugi::xml_node> Entries() const {
        std::vector<pugi::xml_node> entries;
        for (pugi::xml_node node : root.children())
            if (node.type() == pugi::node_element) entries.push_back(node);
        return entries;
    }
    // The set folds repeated keys into one, so it answers whether a key exists but not how often.
    // An entry without a key attribute counts as "", since pugixml reads a missing attribute as an
    // empty string.
    std::set<std::string> Keys() const {
        std::set<std::string> keys;
        for (pugi::xml_node entry : Entries()) keys.insert(entry.attribute("key").value());
        return keys;
    }

    pugi::xml_document doc;
    // A handle into doc, not a copy of the tree: it is valid only while doc lives and is not
    // loaded again.
    pugi::xml_node root;
};

// True for an empty text as well, because the search then finds nothing. Only these four ASCII
// characters count as blank; " a" stops at index 1 and is not blank.
bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

TEST_F(LanguageTableDataTest, HasTheDeclarationAndRootOfTheFormat) {
    const pugi::xml_node declaration = doc.first_child();
    ASSERT_EQ(declaration.type(), pugi::node_declaration);
    EXPECT_STREQ(declaration.attribute("version").value(), "1.0");
    EXPECT_STREQ(declaration.attribute("encoding").value(), "UTF-8");
    EXPECT_STREQ(declaration.attribute("standalone").value(), "yes");
    EXPECT_FALSE(Entries().empty());
}

TEST_F(LanguageTableDataTest, IsFoundUnderTheResourceNameTheManagerAsksFor) {
    // The resource root is shared by the whole test run, so it is put back at the end. The check
    // between is an EXPECT, which lets the restoring line run even when the paths differ.
    const std::filesystem::path previous = Resources::Root();
    Resources::SetRoot(TestAssetsDir());
    EXPECT_EQ(Resources::Resolve("LanguageXML", {".xml"}), TestAssetsDir() / "LanguageXML.xml");
    Resources::SetRoot(previous);
}

TEST_F(LanguageTableDataTest, EveryEntryHoldsEachLanguageOnceAndNothingElse) {
    for (pugi::xml_node entry : Entries()) {
        const std::string key = entry.attribute("key").value();
        EXPECT_STREQ(entry.name(), "singleText") << key;
        EXPECT_FALSE(key.empty()) << "an entry without a key";
        std::map<std::string, int> seen;
        for (pugi::xml_node child : entry.children()) {
            // Text or any other non-element child ends the whole test here, so the entries after
            // it are not examined in that run. The name and text checks below make sense for
            // elements only.
            ASSERT_EQ(child.type(), pugi::node_element) << key << ": loose text in the entry";
            ++seen[child.name()];
            EXPECT_FALSE(Blank(child.text().get())) << key << " has an empty " << child.name();
        }
        // Indexing the map adds a missing language with a count of 0, which fails this check and
        // also makes the size check below fail only for foreign names. With english, chinese and a
        // stray french, seen grows to four names: the absent chineseTraditional is reported here,
        // the stray child by the size.
        for (std::string_view language : LM::languageNames) EXPECT_EQ(seen[std::string(language)], 1) << key << " / " << language;
        EXPECT_EQ(seen.size(), LM::languageNames.size()) << key << " has a child that names no language";
    }
}

TEST_F(LanguageTableDataTest, NoKeyAppearsTwice) {
    std::map<std::string, int> count;
    // Entries without a key are counted together under "".
    for (pugi::xml_node entry : Entries()) ++count[entry.attribute("key").value()];
    for (const auto& [key, n] : count) EXPECT_EQ(n, 1) << key;
}

TEST_F(LanguageTableDataTest, EveryTextTheGameAsksForByCodeExists) {
    std::vector<std::string> wanted = {"speed", "locked", "unlocked", "settleMentTitlePrefix", "settleMentTitleSuffix",
                                       // the questions and the pause banner
                                       "resumeTitle", "resumeText", "resumeRound", "returnToMotherShip",
                                       "quitRoundTitle", "quitRoundText", "quit", "cancel", "setSailTitle",
                                       "setSailText", "setSailConfirm", "resetRefundTitle", "resetRefundText",
                                       "resetRefundConfirm", "paused", "pauseHint", "pauseHintMobile"};
    // Upgrade nodes name their stat's detail: the stat key without its category prefix.
    const char* categories[] = {"teslaTower", "lightning", "missile", "weapon", "mining", "laser", "base", "gun"};
    std::set<std::string> stats = KnownStatKeys();
    for (std::string_view key : DataManager::StatKeys()) stats.insert(std::string(key));  // a new stat needs its name too
    for (std::string key : stats) {
        // A key takes the first category it starts with, and no category here is the beginning of
        // another, so the order does not matter. A stat key that starts with none of them adds
        // nothing to the wanted list.
        for (std::string_view category : categories) {
            if (!key.starts_with(category)) continue;
            // "gunSpeed" loses "gun", leaving "Speed", and the next line turns that into "speed",
            // the form the table uses. The cast to unsigned char is needed because tolower is
            // undefined for negative char values.
            std::string detail = key.substr(category.size());
            detail[0] = char(std::tolower(static_cast<unsigned char>(detail[0])));
            wanted.push_back(detail);
            break;
        }
    }
    const char* relics[] = {"anchor", "bronzeScales", "energyShield", "goldBullet", "hammer", "hourglass",
                            "moreMonsterValue", "mushroomBomb", "oldDiamond", "shuriken", "stunedMissileLuncher",
                            "superBattery", "supplyBox", "topLaser"};
    // Each relic needs two entries, such as "anchor" for its name and "anchorDetail" for its
    // description.
    for (std::string relic : relics) {
        wanted.push_back(relic);
        wanted.push_back(relic + "Detail");
    }
    const std::set<std::string> keys = Keys();
    for (const std::string& key : wanted) EXPECT_TRUE(keys.contains(key)) << key;
}

// A text with places for numbers has the same places in every language, so no reader sees a bare
// "{}" or misses a number.
TEST_F(LanguageTableDataTest, EveryLanguageOfATextHasTheSamePlacesForNumbers) {
    // Counts the pairs without overlap by resuming two characters after each hit: in "{} / {}" the
    // hits are at 0 and 5, so the result is 2. A numbered place such as "{0}" is not counted.
    const auto places = [](std::string_view text) {
        size_t n = 0;
        for (size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++n;
        return n;
    };
    for (pugi::xml_node entry : Entries()) {
        // English is the yardstick for the other languages. A missing child reads as "" and counts
        // 0 places, so it fails only when the English text has some.
        const size_t english = places(entry.child("english").text().get());
        for (std::string_view language : LM::languageNames)
            EXPECT_EQ(places(entry.child(std::string(language).c_str()).text().get()), english)
                << entry.attribute("key").value() << " / " << language;
    }
}

TEST_F(LanguageTableDataTest, TraditionalTextsUseNoSimplifiedOnlyCharacters) {
    // Characters of the game's vocabulary that exist only in simplified script: a traditional
    // text holding one was copied from the simplified column, not written for its readers.
    const std::string_view simplifiedOnly[] = {
        "锁", "级", "钻", "弹", "发", "电", "击", "伤", "动", "过", "数", "还", "导", "这", "们", "个",
        "为", "设", "择", "选", "关", "闭", "开", "护", "铜", "鳞", "矿", "机", "枪", "据", "乐", "语",
        "视", "栏", "遗", "补", "给", "轨", "连", "几", "换", "齐", "晕", "锤", "悬", "赏", "叠", "获"};
    for (pugi::xml_node entry : Entries()) {
        const std::string key = entry.attribute("key").value();
        if (key == "languageChinese") continue;  // the button names simplified Chinese in its own script
        const std::string_view text = entry.child("chineseTraditional").text().get();
        // A plain byte search is enough: in UTF-8 the bytes of one character cannot match from the
        // middle of another.
        for (std::string_view glyph : simplifiedOnly)
            EXPECT_EQ(text.find(glyph), std::string_view::npos) << key << " holds " << glyph;
    }
}

TEST_F(LanguageTableDataTest, TheLookupAnswersTheFileTextInEveryLanguage) {
    // Ties the tree to what the game reads. If two entries shared a key but not their text, one of
    // them would fail here, as a lookup by key gives a single answer.
    for (pugi::xml_node entry : Entries())
        for (std::string_view language : LM::languageNames)
            EXPECT_EQ(LM::GetText(entry.attribute("key").value(), language),
                      entry.child(std::string(language).c_str()).text().get())
                << entry.attribute("key").value() << " / " << language;
}

TEST_F(LanguageTableDataTest, TheSpeedTextEndsWithTheSpaceBeforeTheSuffix) {
    // The label is the text followed directly by "× 2"; nothing inserts a space between them.
    for (std::string_view language : LM::languageNames) {
        const std::string speed = LM::GetText("speed", language);
        // Has to stop the test, since back() on an empty string is undefined.
        ASSERT_FALSE(speed.empty()) << language;
        EXPECT_EQ(speed.back(), ' ') << language;
    }
}

TEST_F(LanguageTableDataTest, TheChineseReportTitleReadsAsTheRoundReportWritesIt) {
    // The number sits between two separate entries, so the prefix has to end with "第" and the
    // suffix begin with "波"; the suffix also carries the trailing space.
    const std::string title = LM::GetText("settleMentTitlePrefix", "chinese") + "3" +
                              LM::GetText("settleMentTitleSuffix", "chinese");
    EXPECT_EQ(title, "到底第3波 ! ! ");
}

}  // namespace
}  // namespace df
