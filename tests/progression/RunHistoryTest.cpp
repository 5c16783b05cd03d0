// The run history in its own file: rows added and read back, totals, and files that cannot be used
// kept aside with one log line, the other save files untouched.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "flow/RunHistoryPanel.h"
#include "progression/RunHistory.h"
#include "tests/flow/MainSceneFixture.h"
#include "tests/progression/ProgressionSceneTest.h"

namespace df {
namespace {

using Ending = RunRecord::Ending;

// The helpers touch only the disk. The rows in RunHistory::runs stay as they are until a load or a
// reset, so a test can set memory and file apart from each other.
class RunHistoryTest : public test::ProgressionSceneTest {
protected:
    // The folder is made first because an ofstream does not create missing directories. The stream
    // is a temporary that closes at the end of its statement, so the content is on disk before the
    // caller loads it.
    void WriteFile(const std::string& content) const {
        std::filesystem::create_directories(folder);
        std::ofstream(File(RunHistory::kFile), std::ios::binary) << content;
    }
    void ClearFolder() const {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
};

TEST_F(RunHistoryTest, EachRunAddsOneRowThatANewStartReadsBack) {
    const RunRecord first{7, Ending::returned, 1200, 35, 2, 181.5f};
    const RunRecord second{12, Ending::lost, 3400, 9, 4, 402};
    RunHistory::AddRun(first);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"runs.json"})) << "a file of its own";
    RunHistory::AddRun(second);
    // Drops the rows from memory, so that the comparison below can only hold if LoadData took them
    // from the file.
    RunHistory::ResetStaticState();
    RunHistory::LoadData();
    EXPECT_EQ(RunHistory::runs, (std::vector<RunRecord>{first, second}));
    const RunTotals totals = RunHistory::Totals();
    EXPECT_EQ(totals.runs, 2);
    // The best wave is the larger of 7 and 12, while the other totals are sums: 1200 + 3400 = 4600
    // gold and 181.5 + 402 = 583.5 seconds.
    EXPECT_EQ(totals.bestWave, 12);
    EXPECT_EQ(totals.gold, 4600);
    EXPECT_EQ(totals.diamonds, 44);
    EXPECT_EQ(totals.relics, 6);
    EXPECT_FLOAT_EQ(totals.seconds, 583.5f);
    EXPECT_EQ(WarningCount(), 0u);
}

TEST_F(RunHistoryTest, NoFileIsAnEmptyHistoryAndWritesNothing) {
    // A leftover row in memory shows that a load without a file clears the list instead of leaving
    // it alone.
    RunHistory::runs = {RunRecord{}};
    RunHistory::LoadData();
    EXPECT_TRUE(RunHistory::runs.empty());
    EXPECT_TRUE(FolderEntries().empty());
    EXPECT_EQ(WarningCount(), 0u);
}

TEST_F(RunHistoryTest, AFileThatCannotBeUsedIsKeptAsideWithOneLineAndTheHistoryStartsEmpty) {
    // In order: no JSON, a list at the top, runs that is no list, a negative wave, an unknown
    // ending, text for a number, a missing field. One bad row refuses the whole file.
    for (const char* content : {
             "\x01\x02 not json",
             "[1, 2, 3]",
             R"({"runs": 5})",
             R"({"runs": [{"wave": -3, "ending": "lost", "gold": 0, "diamonds": 0, "relics": 0, "seconds": 1}]})",
             R"({"runs": [{"wave": 3, "ending": "won", "gold": 0, "diamonds": 0, "relics": 0, "seconds": 1}]})",
             R"({"runs": [{"wave": 3, "ending": "lost", "gold": "many", "diamonds": 0, "relics": 0, "seconds": 1}]})",
             R"({"runs": [{"wave": 3, "ending": "lost", "gold": 1, "diamonds": 0, "relics": 0}]})",
         }) {
        // Files and log lines of the previous case would spoil the counts below.
        ClearFolder();
        LogBuffer::Clear();
        WriteFile(content);
        RunHistory::LoadData();
        EXPECT_TRUE(RunHistory::runs.empty()) << content;
        EXPECT_EQ(WarningCount(), 1u) << content;
        const auto entries = FolderEntries();
        ASSERT_EQ(entries.size(), 1u) << content;
        EXPECT_EQ(entries[0].rfind("runs.json.bad-", 0), 0u) << "kept aside, not deleted: " << entries[0];
        // The next run starts a fresh file beside the one kept aside.
        RunHistory::AddRun({3, Ending::returned, 1, 1, 0, 10});
        // The new runs.json and the file kept aside make two.
        EXPECT_EQ(FolderEntries().size(), 2u) << content;
    }
}

// The panel from the options' button: a row per run, newest first, a bar per run, totals.
class RunHistoryPanelTest : public test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        SceneManager::Register("history-panel", BuildMainScene);
        ASSERT_TRUE(SceneManager::LoadNow("history-panel"));
        SceneManager::Tick(kFrame);
    }
};

TEST_F(RunHistoryPanelTest, TheOptionsButtonOpensEveryRunNewestFirstWithItsBar) {
    RunHistory::runs = {{4, Ending::lost, 300, 2, 0, 90}, {9, Ending::returned, 1400, 30, 1, 300},
                        {6, Ending::returned, 800, 12, 1, 200}};
    // The rows are set before the button is pressed, so the panel has them when it opens.
    Transform* opener = SceneManager::activeScene()->Find("MainCanvas")->transform().Find("OptionPanel/runHistoryButton");
    ASSERT_NE(opener, nullptr);
    opener->gameObject().GetComponent<Button>()->onClick.Invoke();
    SceneManager::Tick(kFrame);
    RunHistoryPanel* panel = RunHistoryPanel::instance;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->shown());
    EXPECT_EQ(panel->rowCount(), 3u);
    EXPECT_EQ(panel->barCount(), 3u);
    // Row 0 is the last run added, numbered 3 by age; its 200 seconds read 0:03:20.
    EXPECT_EQ(panel->RowTexts(0), (std::vector<std::string>{"3", "6", "返航", "800", "12", "1", "0:03:20"}));
    EXPECT_EQ(panel->RowTexts(2)[2], "基地失守");
    panel->Hide();
    EXPECT_FALSE(panel->shown());
    // Hiding must also drop the rows, not merely cover them.
    EXPECT_EQ(panel->rowCount(), 0u);
}

}  // namespace
}  // namespace df
