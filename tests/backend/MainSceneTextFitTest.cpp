// With the real font: every localised label of the game's own scene, and every relic card, shows its
// text inside its box in all three languages: nothing is cut off or runs over its frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/MainCanvas.h"
#include "relics/RelicBootyContainer.h"
#include "relics/RelicData.h"
#include "scene/MainScene.h"
#include "tests/backend/RealFont.h"
#include "tests/flow/MainSceneFixture.h"
#include "text/LanguageManager.h"
#include "text/TextLoader.h"
#include "upgrades/ContainerBase.h"
#include "upgrades/NodeTip.h"
#include "upgrades/NodeTipText.h"

namespace df {
namespace {

// Loads the game's main scene with a real font, then switches language after language and compares
// the laid-out size of its texts with the boxes that hold them. SetUp installs the font before the
// scene is built, and TearDown goes the other way round. The tests take their objects from the
// active scene, set the shared current language, have the texts written anew and only then
// measure. Labels that loaders fill are refreshed through UseLanguage; texts composed at run time
// are written into their label by the test itself.
class MainSceneTextFitTest : public test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        font = std::make_unique<test::RealFont>();
        ASSERT_TRUE(font->installed());
        // Registering only names the builder; LoadNow makes the scene active, and Active() may be
        // dereferenced from then until Unload.
        SceneManager::Register("text-fit", BuildMainScene);
        ASSERT_TRUE(SceneManager::LoadNow("text-fit"));
        SceneManager::Tick(kFrame);
    }
    void TearDown() override {
        SceneManager::Unload();  // the scene goes before the font it drew with
        font.reset();
        MainSceneFixture::TearDown();
    }

    static Scene& Active() { return *SceneManager::activeScene(); }

    // The language must be set first, because the loaders write their texts right after it. Text
    // composed elsewhere is not refreshed here, so a test that needs it sets it after this call.
    static void UseLanguage(std::string_view language) {
        LanguageManager::currentLanguage = language;
        TextLoader::GetTextOnEveryLoader(Active());
    }

    // Laid out as drawn (after any best fit), every line inside the label's rectangle.
    static void ExpectFits(Text& label, const std::string& what) {
        const Vec2 size = label.rectTransform().size();
        const RichTextLayout& layout = label.layout();
        const std::string shown = what + " / " + LanguageManager::currentLanguage + ": \"" + label.text + "\"";
        // The hundredth is slack for float rounding: a box 40 high accepts 40.005 but not 40.02.
        // EXPECT rather than ASSERT lets the loops go on, so one run reports all the misfits.
        EXPECT_LE(layout.height, size.y + 0.01f) << shown << " at size " << label.fontSizeUsed();
        EXPECT_LE(layout.width, size.x + 0.01f) << shown << " at size " << label.fontSizeUsed();
    }

    // Owned here so that TearDown can release it at a chosen moment, after Unload; googletest runs
    // TearDown even when an assertion in SetUp has failed.
    std::unique_ptr<test::RealFont> font;
};

TEST_F(MainSceneTextFitTest, EveryLabelOfTheSceneFitsItsBoxInEveryLanguage) {
    const auto loaders = Active().FindObjectsOfType<TextLoader>(true);
    // Guards against an empty pass: with no loaders found, the loops below would check nothing and
    // still succeed.
    ASSERT_GT(loaders.size(), 10u);
    for (std::string_view language : LanguageManager::languageNames) {
        UseLanguage(language);
        for (TextLoader* loader : loaders)
            if (Text* label = loader->gameObject().GetComponentInChildren<Text>(true))
                ExpectFits(*label, loader->gameObject().name + " (" + loader->textKey + ")");
    }
}

TEST_F(MainSceneTextFitTest, EveryRelicCardFitsItsNameAndDetailInEveryLanguage) {
    MainCanvas::SpawnRelicBooty();
    SceneManager::Tick(kFrame);
    const auto cards = Active().FindObjectsOfType<RelicBootyContainer>(true);
    ASSERT_FALSE(cards.empty());
    // One card serves for all relics, since GetData refills it in each round.
    RelicBootyContainer& card = *cards.front();
    const auto relics = LoadAllRelicData();
    ASSERT_FALSE(relics.empty());
    for (std::string_view language : LanguageManager::languageNames) {
        UseLanguage(language);
        for (const RelicData* relic : relics) {
            // Filled after the language switch, so name and detail are measured in the language
            // that the failure message reports.
            card.GetData(*relic);
            ExpectFits(*card.relicNameText, relic->relicName);
            ExpectFits(*card.relicDetailText, relic->relicName + "Detail");
        }
    }
}

// Its text is written at run time, so the loaders above never see it.
TEST_F(MainSceneTextFitTest, EveryUpgradeNodesTipFitsInEveryLanguage) {
    const auto tips = Active().FindObjectsOfType<NodeTip>(true);
    ASSERT_EQ(tips.size(), 1u);
    // The nodes share this single tip, so its label is overwritten for each node and measured
    // before the next text replaces it.
    Text& label = *tips.front()->label;
    const auto nodes = Active().FindObjectsOfType<ContainerBase>(true);
    ASSERT_GT(nodes.size(), 10u);
    for (std::string_view language : LanguageManager::languageNames) {
        UseLanguage(language);
        for (ContainerBase* node : nodes) {
            if (node->isRoot) continue;
            for (bool locked : {false, true}) {
                // Both states are tried: the first pass sets the node unlocked, the second locks
                // it again and adds " locked" to the message.
                node->unlocked = !locked;
                label.text = NodeTipText::For(*node, true);
                ExpectFits(label, node->updateValueName() + (locked ? " locked" : ""));
            }
        }
    }
}

// A node's own label, written at run time: its name and values with their unit in both arrow
// forms, "locked", and a weapon's name with its "unlocked" line.
TEST_F(MainSceneTextFitTest, EveryUpgradeNodesLabelFitsInsideTheNodeInEveryLanguage) {
    const auto nodes = Active().FindObjectsOfType<ContainerBase>(true);
    ASSERT_GT(nodes.size(), 10u);
    for (std::string_view language : LanguageManager::languageNames) {
        // No loader runs here: the strings are composed below from the node, after the language is
        // set.
        LanguageManager::currentLanguage = language;
        for (ContainerBase* node : nodes) {
            if (node->isRoot || !node->textLabel) continue;
            TextMesh& label = *node->textLabel;
            // Without a width there is no box to measure against, so the test stops here and names
            // the node.
            ASSERT_GT(label.fitBox.x, 0) << node->updateValueName();
            const std::string name = LanguageManager::GetText(node->updateDetail);
            // A weapon gives two texts, the second with two lines; any other node gives three.
            const std::vector<std::string> texts =
                    node->upgradeTypeString == "weapon"
                            ? std::vector<std::string>{name, name + "\n" + LanguageManager::GetText("unlocked")}
                            : std::vector<std::string>{node->stringWithGold(), node->stringWithDiamond(),
                                                       LanguageManager::GetText("locked")};
            for (const std::string& text : texts) {
                label.text = text;
                const Vec2 shown = label.ShownSize();
                const std::string what = node->updateValueName() + " / " + std::string(language) + ": \"" + text + "\"";
                EXPECT_LE(shown.x, label.fitBox.x + 0.01f) << what;
                EXPECT_LE(shown.y, label.fitBox.y + 0.01f) << what;
            }
        }
    }
}

}  // namespace
}  // namespace df
