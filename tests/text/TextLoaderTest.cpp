// Labels filled by key: world text and interface text, the chosen language, and the refresh
// after a language change.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "progression/OptionsManager.h"
#include "tests/engine/EngineFixture.h"
#include "text/LanguageManager.h"
#include "text/TextLoader.h"

namespace df {
namespace {

using LM = LanguageManager;

// Runs labels against a two-entry table instead of the shipped one. A test builds objects with
// Text or TextMesh, adds a TextLoader with a key, and runs a frame, in which the loader looks up
// the key and writes the result. The language travels from OptionsManager::languageIndex through
// LM::GetLanguage into the manager, and labels already filled are renewed by GetTextOnEveryLoader.
// The "quit" entry has to stay without a traditional text, because one test depends on that gap.
constexpr const char* kTable = R"(<texts>
  <singleText key="start"><english>start</english><chinese>开始</chinese><chineseTraditional>開始</chineseTraditional></singleText>
  <singleText key="quit"><english>quit</english><chinese>放弃</chinese></singleText>
</texts>)";

class TextLoaderTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The index is static and belongs to the options, so the value found here is put back in
        // TearDown for the tests that follow.
        savedIndex = OptionsManager::languageIndex;
        LM::ResetStaticState();
        LM::UseTable(kTable);
    }
    void TearDown() override {
        OptionsManager::languageIndex = savedIndex;
        LM::ResetStaticState();
    }

    // GetLanguage is called for its effect on the manager, not its result: it carries the new
    // index over. In these tests 0 gives english and 2 gives chineseTraditional.
    void ChooseLanguage(int32_t index) {
        OptionsManager::languageIndex = index;
        LM::GetLanguage();
    }
    // The key is set after the component is added, so callers have to run a frame afterwards
    // before they look at the label.
    TextLoader* AddLoader(GameObject* object, const char* key) {
        auto* loader = object->AddComponent<TextLoader>();
        loader->textKey = key;
        return loader;
    }

    int32_t savedIndex = 0;
};

TEST_F(TextLoaderTest, AnObjectWithBothKindsOfLabelGetsBothSetWhenItStarts) {
    GameObject* object = scene->CreateGameObject("button");
    auto* mesh = object->AddComponent<TextMesh>();
    auto* label = object->AddComponent<Text>();
    AddLoader(object, "start");
    Frames(1);
    EXPECT_EQ(mesh->text, "开始");
    EXPECT_EQ(label->text, "开始");
}

TEST_F(TextLoaderTest, TheFirstLabelOfEachKindBelowTheObjectIsSet) {
    GameObject* object = scene->CreateGameObject("panel");
    GameObject* first = scene->CreateGameObject("first", &object->transform());
    GameObject* second = scene->CreateGameObject("second", &object->transform());
    auto* firstLabel = first->AddComponent<Text>();
    auto* secondLabel = second->AddComponent<Text>();
    // The two kinds are searched for separately: the first Text is on "first" while the first
    // TextMesh is on "second", so "second" gets its mesh set and keeps its Text.
    auto* mesh = second->AddComponent<TextMesh>();
    secondLabel->text = "untouched";
    AddLoader(object, "start");
    Frames(1);
    EXPECT_EQ(firstLabel->text, "开始");
    EXPECT_EQ(secondLabel->text, "untouched");
    EXPECT_EQ(mesh->text, "开始");
}

TEST_F(TextLoaderTest, TraditionalShowsNothingForAnEntryWithoutIt) {
    ChooseLanguage(2);
    GameObject* start = scene->CreateGameObject("start");
    GameObject* quit = scene->CreateGameObject("quit");
    auto* startLabel = start->AddComponent<Text>();
    auto* quitLabel = quit->AddComponent<Text>();
    // A text that is there beforehand tells a loader that writes an empty string from one that
    // leaves the label alone.
    quitLabel->text = "placeholder";
    AddLoader(start, "start");
    AddLoader(quit, "quit");
    Frames(1);
    EXPECT_EQ(startLabel->text, "開始");
    EXPECT_EQ(quitLabel->text, "");  // even though english and chinese exist
}

TEST_F(TextLoaderTest, ALanguageChangeRefreshesEveryLoaderAlsoOnInactiveObjects) {
    GameObject* shown = scene->CreateGameObject("shown");
    GameObject* hidden = scene->CreateGameObject("hidden");
    auto* shownMesh = shown->AddComponent<TextMesh>();
    auto* hiddenLabel = hidden->AddComponent<Text>();
    AddLoader(shown, "start");
    AddLoader(hidden, "quit");
    // Both loaders fill their labels in this frame, before one object is switched off.
    Frames(1);
    hidden->SetActive(false);
    EXPECT_EQ(shownMesh->text, "开始");

    ChooseLanguage(0);
    TextLoader::GetTextOnEveryLoader(*scene);
    EXPECT_EQ(shownMesh->text, "start");
    EXPECT_EQ(hiddenLabel->text, "quit");
    // Switching the object on again must not bring back the text of the earlier language.
    hidden->SetActive(true);
    Frames(1);
    EXPECT_EQ(hiddenLabel->text, "quit");
}

}  // namespace
}  // namespace df
