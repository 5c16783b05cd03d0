// Every text the game's own scene asks the table for, by its labels and its hints, reads in every
// language: a key the table lacks would leave a label of the HUD, the options or the tree empty.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/SceneManager.h"
#include "tests/flow/MainSceneFixture.h"
#include "text/LanguageManager.h"
#include "text/TextLoader.h"
#include "text/TipDetailContent.h"

namespace df {
namespace {

class SceneTextKeysTest : public test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        ASSERT_TRUE(LoadMainScene());
    }

    static void ExpectInEveryLanguage(const std::set<std::string>& keys) {
        for (const std::string& key : keys)
            for (std::string_view language : LanguageManager::languageNames)
                EXPECT_FALSE(LanguageManager::GetText(key, language).empty()) << key << " / " << language;
    }
};

TEST_F(SceneTextKeysTest, EveryLabelKeyOfTheSceneReadsInEveryLanguage) {
    std::set<std::string> keys;
    for (const TextLoader* loader : SceneManager::activeScene()->FindObjectsOfType<TextLoader>(true))
        keys.insert(loader->textKey);
    EXPECT_GT(keys.size(), 10u) << "the HUD, the options panel and the tree label themselves";
    EXPECT_FALSE(keys.contains("")) << "a label with no key";
    ExpectInEveryLanguage(keys);
}

TEST_F(SceneTextKeysTest, EveryHintWordingOfTheSceneReadsInEveryLanguage) {
    std::set<std::string> keys;
    for (const TipDetailContent* tip : SceneManager::activeScene()->FindObjectsOfType<TipDetailContent>(true)) {
        keys.insert(tip->tipOnPC);
        keys.insert(tip->tipOnMobile);
    }
    EXPECT_EQ(keys.size(), 10u) << "five hints, two wordings each";
    ExpectInEveryLanguage(keys);
}

}  // namespace
}  // namespace df
