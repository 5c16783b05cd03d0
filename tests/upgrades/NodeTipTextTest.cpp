// The tip of an upgrade node: what it says for each state, and that every node of the tree has
// words in every language.
#include <gtest/gtest.h>

#include <functional>

#include "progression/DataManager.h"
#include "scene/UpgradeTreeData.h"
#include "tests/upgrades/UpgradeTreeFixture.h"
#include "upgrades/NodeTipText.h"

namespace df {
namespace {

using test::UpgradeTreeTest;

// Each case gives the whole tip as it must read: the description, then the values line, then price
// and level. Later cases show which of these lines drop out when the node is at its highest level,
// locked, or a plain unlock.
TEST_F(UpgradeTreeTest, ANodeTipSaysWhatItDoesItsValuesWithUnitsAndItsPrice) {
    struct Case {
        const char* name;
        std::function<ContainerBase*(ContainerBase* root)> build;
        bool diamonds;
        const char* text;
    };
    const Case cases[] = {
            {"a rate, in diamonds",
             [this](ContainerBase* root) { return Node("gun", "speed", root, 10); }, true,
             "How often each gun fires.\nNow ×1, next level ×1.3\nPrice in diamonds: 1   level 0 of 10"},
            {"a share, in gold",
             [this](ContainerBase* root) { return Node("base", "diamondKeepPercent", root, 5); },
             false, "Share of the carried diamonds kept when the base is lost.\nNow 50 %, next level 60 %\n"
                    "Price in gold: 10   level 0 of 5"},
            {"seconds",
             [this](ContainerBase* root) {
                 // The level is set before the node is made, so the tip starts from level 2: 18 s
                 // now, 21 s at level 3, and the price of the step from 2 to 3.
                 DataManager::baseIntervalBetweenWavesLevel = 2;
                 return Node("base", "intervalBetweenWaves", root, 5);
             },
             false, "Time between two waves, to mine and upgrade.\nNow 18 s, next level 21 s\nPrice in gold: 40   level 2 of 5"},
            {"a count at its highest level",
             [this](ContainerBase* root) {
                 // Level 3 equals the node's levelMax of 3, so there is no next value and no
                 // price; the 4 is the value at that level.
                 DataManager::gunCountLevel = 3;
                 return Node("gun", "count", root, 3);
             },
             true, "Guns around the base.\nHighest level: 4"},
            {"locked behind its parent",
             [this](ContainerBase* root) {
                 // The speed node stays at level 0, which locks split beneath it. The tip then
                 // names the parent and leaves out both values and price.
                 return Node("gun", "split", Node("gun", "speed", root, 10), 5);
             },
             true, "Bullets fanned out by each shot.\nLocked: buy a level of Speed first."},
            {"a weapon to unlock: no values, no levels",
             [this](ContainerBase* root) { return Node("weapon", "laser", root, 1); }, true,
             "Unlocks the Laser and its branch of upgrades.\nPrice in diamonds: 100"},
            {"a weapon unlocked",
             [this](ContainerBase* root) {
                 // An unlock is kept as a flag and not as a level, so owning it replaces the price
                 // line with one word.
                 DataManager::weaponLaserUnlocked = true;
                 return Node("weapon", "laser", root, 1);
             },
             true, "Unlocks the Laser and its branch of upgrades.\nUnlocked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Levels and unlocks are static, so one case would leak into the next. The reset has to
        // come before build, because the builders set levels of their own.
        DataManager::ResetStaticState();
        ContainerBase* node;
        {
            // The creation steps of the nodes wait until this scope closes, so the node is used
            // only after the brace.
            Scene::BuildScope build(*scene);
            node = c.build(Node("gun", "gun"));
        }
        // Called for its effect on the node, as the result is dropped; the tip is read only
        // afterwards.
        node->GetState();
        EXPECT_EQ(NodeTipText::For(*node, c.diamonds), c.text);
    }
}

TEST_F(UpgradeTreeTest, ARootHasNoTip) {
    Scene::BuildScope build(*scene);
    EXPECT_EQ(NodeTipText::For(*Node("gun", "gun"), true), "");
}

// A node whose description key is missing would show only its values, or nothing, in that language.
TEST_F(UpgradeTreeTest, EveryNodeOfTheTreeHasATipInEveryLanguage) {
    std::vector<ContainerBase*> nodes;
    {
        Scene::BuildScope build(*scene);
        // A std::function because the lambda calls itself. Passing the new node on as parent nests
        // the objects as the file does, and roots are not collected since their tip is empty.
        std::function<void(const UpgradeNodeData&, ContainerBase*)> add = [&](const UpgradeNodeData& data,
                                                                              ContainerBase* parent) {
            ContainerBase* node = Node(data.type, data.detail, parent, data.levelMax);
            if (parent) nodes.push_back(node);
            for (const UpgradeNodeData& child : data.children) add(child, node);
        };
        for (const UpgradeNodeData& root : UpgradeTreeData::Load()) add(root, nullptr);
    }
    // Without this, an empty tree would let the loops below pass with nothing checked.
    ASSERT_FALSE(nodes.empty());
    for (std::string_view language : LanguageManager::languageNames) {
        // The language is static too; the fixture's SetUp puts it back to English for the next
        // test.
        LanguageManager::currentLanguage = std::string(language);
        for (ContainerBase* node : nodes) {
            SCOPED_TRACE(std::string(language) + " " + node->updateValueName());
            EXPECT_FALSE(LanguageManager::GetText(NodeTipText::DescriptionKey(*node)).empty());
            node->GetState();
            const std::string tip = NodeTipText::For(*node, true);
            // A brace left in the tip means a placeholder of the text was not filled with its
            // value.
            EXPECT_EQ(tip.find('{'), std::string::npos) << tip;
        }
    }
}

}  // namespace
}  // namespace df
