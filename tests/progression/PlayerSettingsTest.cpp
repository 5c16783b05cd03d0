// Our own settings file beside the three: the music volume and the window, read back at the next
// start, kept aside when unusable, and saved when the player changes the window.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Screen.h"
#include "progression/PlayerSettings.h"
#include "tests/progression/ProgressionSceneTest.h"

namespace df {
namespace {

class PlayerSettingsTest : public test::ProgressionSceneTest {
protected:
    // The Screen fields are static, so a window size left here would leak into later tests.
    void TearDown() override {
        Screen::fullScreen = false;
        Screen::windowWidth = Screen::windowHeight = 0;
        ProgressionSceneTest::TearDown();
    }
    // Creates the folder because a test may just have removed it. The stream is a temporary that
    // closes at the end of the statement, so the content is on disk when LoadData runs.
    void WriteFile(const std::string& content) const {
        std::filesystem::create_directories(folder);
        std::ofstream(File(PlayerSettings::kFile), std::ios::binary) << content;
    }
};

TEST_F(PlayerSettingsTest, TheMusicVolumeAndTheWindowComeBackAtTheNextStart) {
    PlayerSettings::SetMusicVolume(0.25f);
    PlayerSettings::fullscreen = true;
    PlayerSettings::windowWidth = 1600;
    PlayerSettings::windowHeight = 900;
    PlayerSettings::SaveData();
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"settings.json"})) << "none of the three files";
    // Clears the memory, so the values checked below must come from the file.
    PlayerSettings::ResetStaticState();
    PlayerSettings::LoadData();
    EXPECT_FLOAT_EQ(PlayerSettings::musicVolume, 0.25f);
    EXPECT_TRUE(PlayerSettings::fullscreen);
    EXPECT_EQ(PlayerSettings::windowWidth, 1600);
    EXPECT_EQ(PlayerSettings::windowHeight, 900);
    PlayerSettings::SetMusicVolume(7);
    EXPECT_FLOAT_EQ(PlayerSettings::musicVolume, 1) << "kept between 0 and 1";
}

TEST_F(PlayerSettingsTest, AnUnusableFileGivesTheDefaultsAndIsKeptAsideWithOneLine) {
    // In order: broken JSON, a width too small to use, a volume that is text, and a missing
    // fullscreen entry. One bad field is enough to have the whole file set aside.
    for (const char* content : {
             "{ not json",
             R"({"musicVolume": 0.5, "fullscreen": false, "windowWidth": 5, "windowHeight": 720})",
             R"({"musicVolume": "loud", "fullscreen": false, "windowWidth": 1280, "windowHeight": 720})",
             R"({"musicVolume": 0.5, "windowWidth": 1280, "windowHeight": 720})",
         }) {
        std::filesystem::remove_all(folder);
        LogBuffer::Clear();
        WriteFile(content);
        PlayerSettings::LoadData();
        EXPECT_FLOAT_EQ(PlayerSettings::musicVolume, PlayerSettings::kDefaultMusicVolume) << content;
        EXPECT_EQ(PlayerSettings::windowWidth, PlayerSettings::kDefaultWidth) << content;
        EXPECT_EQ(WarningCount(), 1u) << content;
        const auto entries = FolderEntries();
        // A single entry means the file was renamed and no new one written, unlike the options
        // file, which is replaced by defaults at once.
        ASSERT_EQ(entries.size(), 1u) << content;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the ending of the name open.
        EXPECT_EQ(entries[0].rfind("settings.json.bad-", 0), 0u) << entries[0];
    }
}

// The window as the player leaves it: a resize is saved, fullscreen keeps the windowed size.
TEST_F(PlayerSettingsTest, AChangedWindowIsSavedAtOnceAndAnUnchangedOneIsNot) {
    Make<PlayerSettings>("PlayerSettings");
    Screen::windowWidth = PlayerSettings::kDefaultWidth;
    Screen::windowHeight = PlayerSettings::kDefaultHeight;
    // The window has the default size, so these frames must not cause a save.
    Frames(2);
    EXPECT_TRUE(FolderEntries().empty()) << "nothing changed";
    Screen::windowWidth = 1500;
    Screen::windowHeight = 844;
    Frames(1);
    // Loads over the static fields, so the size checked is the one that was written during the
    // frame.
    PlayerSettings::LoadData();
    EXPECT_EQ(PlayerSettings::windowWidth, 1500);
    EXPECT_EQ(PlayerSettings::windowHeight, 844);
    Screen::fullScreen = true;
    // The size of the whole screen, which must not replace the stored 1500 by 844.
    Screen::windowWidth = 2560;
    Screen::windowHeight = 1440;
    Frames(1);
    PlayerSettings::LoadData();
    EXPECT_TRUE(PlayerSettings::fullscreen);
    EXPECT_EQ(PlayerSettings::windowWidth, 1500) << "the size to come back to";
}

}  // namespace
}  // namespace df
