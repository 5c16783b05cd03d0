// The save notice of the main scene: it tells the player, in the chosen language, what the log says
// about saves that fail, files that cannot be read and files set aside, and goes when all is well.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "flow/SaveNoticeLabel.h"
#include "scene/MainScene.h"
#include "tests/flow/MainSceneFixture.h"

namespace df {
namespace {

using Kind = SaveNotice::Kind;

class SaveNoticeTest : public test::MainSceneFixture {
protected:
    // Builds the real main scene under a name of its own and plays one frame before the label is
    // looked up. An ASSERT here leaves only Load, not the calling test, so after a failure label
    // is still null.
    void Load() {
        SceneManager::Register("notice-test", BuildMainScene);
        ASSERT_TRUE(SceneManager::LoadNow("notice-test"));
        Play(1);
        const auto labels = SceneManager::activeScene()->FindObjectsOfType<SaveNoticeLabel>();
        ASSERT_EQ(labels.size(), 1u);
        label = labels[0]->label;
    }
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) SceneManager::Tick(kFrame);
    }
    Text* label = nullptr;
};

TEST_F(SaveNoticeTest, EveryNoticeReadsInEveryLanguageWithItsFileNames) {
    // The first two notices are of one kind and must share a line, "player.fun, options.fun". Four
    // notices thus make three lines, which is two line breaks.
    const std::vector<SaveNotice> notices = {{Kind::notSaving, "player.fun", {}},
                                             {Kind::notSaving, "options.fun", {}},
                                             {Kind::unreadable, "history.fun", {}},
                                             {Kind::setAside, "resume.fun", "resume.fun.bad-99"}};
    for (std::string_view language : LanguageManager::languageNames) {
        SCOPED_TRACE(language);
        LanguageManager::currentLanguage = std::string(language);
        const std::string text = SaveNoticeLabel::Compose(notices);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "one line a kind, one a file set aside:\n" << text;
        for (const char* name : {"player.fun, options.fun", "history.fun", "resume.fun.bad-99"})
            EXPECT_NE(text.find(name), std::string::npos) << name << " in " << text;
        // A brace left in the text would be a placeholder that was never filled in.
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
        for (const char* key : {"saveNotSaving", "saveUnreadable", "saveSetAside"}) {
            const std::string wording = LanguageManager::GetText(key);
            ASSERT_FALSE(wording.empty()) << key;
            // Looks for the six bytes after the wording's first placeholder, as the placeholder
            // itself is replaced in the text. In a wording without one, npos + 1 wraps to 0 and
            // its first six bytes are taken.
            EXPECT_NE(text.find(wording.substr(wording.find('}') + 1, 6)), std::string::npos) << key;
        }
    }
    EXPECT_EQ(SaveNoticeLabel::Compose({}), "");
}

TEST_F(SaveNoticeTest, ADamagedSaveSetAsideIsToldOnceForAWhile) {
    // The junk must be on disk before Load, because the file is read and set aside while the scene
    // starts.
    test::WriteBytes(File(SaveSystem::kPlayerFile), {'j', 'u', 'n', 'k'});
    Load();
    std::string aside;
    // The end of the new name is not known beforehand, so the folder is searched for the prefix.
    for (const std::string& name : FolderEntries())
        if (name.starts_with("player.fun.bad-")) aside = name;
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(label->text, SaveNoticeLabel::Compose({{Kind::setAside, "player.fun", aside}}));
    // The division is cut to whole frames, so five spare frames carry the play past the end of the
    // notice.
    Play(int(SaveNoticeLabel::kSetAsideSeconds / kFrame) + 5);
    EXPECT_EQ(label->text, "");
}

TEST_F(SaveNoticeTest, SavesThatFailShowUntilASaveWorksAgain) {
    Load();
    EXPECT_EQ(label->text, "");
    const std::string working = Application::persistentDataPath();
    // "occupied" is a plain file, so no folder "data" can be made below it and saving there fails
    // whatever rights the user has.
    test::WriteBytes(folder / "occupied", {1});
    Application::SetPersistentDataPath((folder / "occupied" / "data").string());
    // Moving the volume slider is what makes the game save its options, here into the path that
    // cannot exist.
    OptionsManager::instance->AudioValueSliderChange(0.5f);
    Play(1);
    EXPECT_NE(label->text.find("options.fun"), std::string::npos) << label->text;

    Application::SetPersistentDataPath(working);
    // Putting the path back writes nothing by itself; this second slider change brings the save
    // that succeeds and clears the notice.
    OptionsManager::instance->AudioValueSliderChange(0.6f);
    Play(1);
    EXPECT_EQ(label->text, "");
}

}  // namespace
}  // namespace df
