// The shipped conversations: every key the game plays has several variants of a few lines between
// the two speakers, and every line is a text of the language table in all three languages.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "tests/TestAssets.h"
#include "text/DialogueGroup.h"
#include "text/LanguageManager.h"

namespace df {
namespace {

// Checks the installed dialogue files and language table against each other, then the parser by
// itself. The fixture points Resources at the test assets; its two tests load the variants of each
// key listed here and walk down to the single lines, the first looking at their shape and
// speakers, the second at their texts. The last test needs no assets, since it parses XML written
// in the test. All of them read the shared log buffer, so it is cleared before the part whose
// messages count.
constexpr std::string_view kKeys[] = {"gameOpen", "relic", "safeBack", "lose", "gameEnd"};

class DialogueDataTest : public testing::Test {
protected:
    // The language state and the log are static and outlive a test, so both are reset before
    // anything is loaded.
    void SetUp() override {
        LanguageManager::ResetStaticState();
        Resources::SetRoot(TestAssetsDir());
        LogBuffer::Clear();
    }
    void TearDown() override { LanguageManager::ResetStaticState(); }
};

TEST_F(DialogueDataTest, EveryKeyHasSeveralVariantsOfAFewLinesBetweenBothSpeakers) {
    for (std::string_view key : kKeys) {
        const auto variants = LoadDialogueGroups(key);
        EXPECT_GE(variants.size(), 2u) << key;
        for (size_t v = 0; v < variants.size(); ++v) {
            const auto& lines = variants[v]->dialogues;
            // These are expectations, not assertions, so one run reports every variant that is too
            // short or too long.
            EXPECT_GE(lines.size(), 3u) << key << " variant " << v;
            EXPECT_LE(lines.size(), 6u) << key << " variant " << v;
            std::set<std::string> speakers;
            for (const dialogue& line : lines) speakers.insert(line.characterName);
            // Comparing whole sets asks for two things at once: both speakers have a line, and
            // nobody else does. Three lines by the commander alone give {"commander"} and fail.
            EXPECT_EQ(speakers, (std::set<std::string>{"assistant", "commander"})) << key << " variant " << v;
        }
    }
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // buffer.
    EXPECT_TRUE(LogBuffer::Lines().empty()) << LogBuffer::Lines().front().text;
}

TEST_F(DialogueDataTest, EveryLineReadsInEveryLanguageAndIsWrittenForIt) {
    // Lives across all keys and variants, so a text key shared by two different conversations is
    // caught too.
    std::set<std::string> seen;
    for (std::string_view key : kKeys) {
        for (const DialogueGroup* variant : LoadDialogueGroups(key)) {
            for (const dialogue& line : variant->dialogues) {
                EXPECT_TRUE(seen.insert(line.content).second) << line.content << " is used twice";
                // The language is named in each call, so the result does not depend on the current
                // language. A missing text comes back empty, which the checks below turn into a
                // failure.
                const std::string english = LanguageManager::GetText(line.content, "english");
                const std::string chinese = LanguageManager::GetText(line.content, "chinese");
                const std::string traditional = LanguageManager::GetText(line.content, "chineseTraditional");
                EXPECT_FALSE(english.empty()) << line.content;
                EXPECT_FALSE(chinese.empty()) << line.content;
                EXPECT_FALSE(traditional.empty()) << line.content;
                EXPECT_NE(english, chinese) << line.content;
                EXPECT_NE(chinese, traditional) << line.content << ": the traditional text is the simplified one";
            }
        }
    }
}

TEST(DialogueGroupTest, ReadsTheLinesInOrderAndRefusesGroupsThatCannotBePlayed) {
    LogBuffer::Clear();
    const auto group = ParseDialogueGroup(
        R"(<DialogueGroupSO appearTime="4"><dialogue characterName="commander" content="a"/>)"
        R"(<dialogue characterName="assistant" content="b"/></DialogueGroupSO>)",
        "test");
    // The group may be null, so this has to stop the test before the fields are read.
    ASSERT_TRUE(group);
    EXPECT_EQ(group->appearTime, 4);
    ASSERT_EQ(group->dialogues.size(), 2u);
    EXPECT_EQ(group->dialogues[0].characterName, "commander");
    EXPECT_EQ(group->dialogues[0].content, "a");
    EXPECT_EQ(group->dialogues[1].characterName, "assistant");
    EXPECT_EQ(group->dialogues[1].content, "b");
    EXPECT_TRUE(LogBuffer::Lines().empty());

    // In order: a group with appearTime 0 and no lines, a wrong root element, a tag that is cut
    // off, and an empty document.
    for (std::string_view bad : {"<DialogueGroupSO appearTime=\"0\"/>", "<other/>", "<DialogueGroupSO><dialogue",
                                 ""}) {
        // Cleared for each input; otherwise the message of the first one would satisfy the check
        // for the rest.
        LogBuffer::Clear();
        EXPECT_FALSE(ParseDialogueGroup(bad, "broken")) << bad;
        EXPECT_TRUE(LogBuffer::Contains("broken")) << bad;
    }
}

}  // namespace
}  // namespace df
