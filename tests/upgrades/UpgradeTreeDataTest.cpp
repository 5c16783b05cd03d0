// The tree's data file: how it is read, what the shipped tree must hold, and the tree the
// builder makes from it, clicked through the camera like the player does.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "engine/input/ClickArea.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "progression/DataManager.h"
#include "scene/UpgradeTreeData.h"
#include "tests/StatKeyList.h"
#include "tests/upgrades/UpgradeTreeFixture.h"
#include "upgrades/UpdateRootShowHideButton.h"
#include "upgrades/UpgradeLine.h"
#include "upgrades/UpgradePanel.h"

namespace df {
namespace {

using test::UpgradeTreeTest;

// Builds the registry key from type and detail with the first letter raised: "base" and "lifeMax"
// give "baseLifeMax". It needs a detail that is not empty, which holds for parsed nodes because
// the parser drops those without one.
std::string StatKey(const UpgradeNodeData& node) {
    std::string detail = node.detail;
    // The cast matters because std::toupper is undefined for a negative char.
    detail[0] = char(std::toupper(static_cast<unsigned char>(detail[0])));
    return node.type + detail;
}

// Unlocks are on or off instead of having levels: whatever has the type "weapon", plus one mining
// key that has to be named by itself.
bool IsUnlock(const std::string& key) { return key.starts_with("weapon") || key == "miningIgnoreMonster"; }

// Every node under each root, with its root and its depth below it.
struct Placed {
    // Both pointers lead into the vector given to EveryNode, so that vector must outlive the list
    // and must not be changed meanwhile.
    const UpgradeNodeData* node;
    const UpgradeNodeData* root;
    int depth;
};
// Roots themselves are not in the result, so a total for the whole tree is roots.size() plus this
// size. A parent comes before its children, and depth starts at 1: with base > setSail >
// waveSkipper, setSail gets 1 and waveSkipper 2.
std::vector<Placed> EveryNode(const std::vector<UpgradeNodeData>& roots) {
    std::vector<Placed> out;
    std::function<void(const UpgradeNodeData&, const UpgradeNodeData&, int)> walk = [&](const UpgradeNodeData& node,
                                                                                          const UpgradeNodeData& root,
                                                                                          int depth) {
        for (const UpgradeNodeData& child : node.children) {
            out.push_back({&child, &root, depth});
            walk(child, root, depth + 1);
        }
    };
    for (const UpgradeNodeData& root : roots) walk(root, root, 1);
    return out;
}

// The sample mixes good entries with faulty ones to show that a bad entry costs only itself: its
// siblings are still read, and the log tells what was dropped or replaced.
TEST(UpgradeTreeDataParseTest, ReadsRootsNodesAndTheirSettings) {
    LogBuffer::Clear();
    const auto roots = UpgradeTreeData::Parse(R"(<upgradeTree>
        <root type="base" detail="motherShip" showOnlyInSpace="true">
          <node type="base" detail="setSail" levelMax="1" showOnlyInSpace="true">
            <node type="base" detail="waveSkipper"/>
          </node>
          <node type="base" detail="lifeMax" levelMax="ten"/>
          <node type="base"/>
        </root>
        <root detail="gun"/>
      </upgradeTree>)",
                                              "test");
    ASSERT_EQ(roots.size(), 1u) << "a root without a type is left out";
    EXPECT_TRUE(roots[0].showOnlyInSpace);
    ASSERT_EQ(roots[0].children.size(), 2u) << "a node without a detail is left out";
    const UpgradeNodeData& sail = roots[0].children[0];
    EXPECT_EQ(sail.levelMax, 1);
    EXPECT_TRUE(sail.showOnlyInSpace);
    ASSERT_EQ(sail.children.size(), 1u);
    // waveSkipper gives no levelMax, so the default applies.
    EXPECT_EQ(sail.children[0].levelMax, ContainerBase::kDefaultLevelMax);
    // The flag is not inherited: both the parent and the root carry it, yet the child reads as
    // false unless it says so itself.
    EXPECT_FALSE(sail.children[0].showOnlyInSpace);
    // "ten" is not a number, so the node is kept with the default limit and the bad value goes to
    // the log.
    EXPECT_EQ(roots[0].children[1].levelMax, ContainerBase::kDefaultLevelMax);
    EXPECT_TRUE(LogBuffer::Contains("levelMax \"ten\""));
    EXPECT_TRUE(LogBuffer::Contains("without type or detail"));
}

TEST(UpgradeTreeDataParseTest, AFileThatIsNoTreeGivesNoRootsAndOneLine) {
    // Three ways to fail: XML that is cut off, sound XML with another top element, and an empty
    // text. The log is cleared for each, so the count of one line holds per text.
    for (const char* text : {"<upgradeTree><root", "<levels/>", ""}) {
        LogBuffer::Clear();
        EXPECT_TRUE(UpgradeTreeData::Parse(text, "broken").empty()) << text;
        EXPECT_EQ(LogBuffer::Lines().size(), 1u) << text;
    }
}

class ShippedTreeTest : public testing::Test {
protected:
    void SetUp() override {
        DataManager::ResetStaticState();
        // Cleared just before parsing, so that ReadsCleanly sees what reading the shipped file
        // logged and nothing older.
        LogBuffer::Clear();
        roots = UpgradeTreeData::Parse(ReadTextFile(TestAssetsDir() / "UpgradeTree.xml"), "UpgradeTree.xml");
        // The entries point into roots, so this must follow the parse, and tests must leave roots
        // as it is.
        nodes = EveryNode(roots);
    }
    void TearDown() override { DataManager::ResetStaticState(); }
    // A root whose detail names a weapon is offered only once that weapon is unlocked.
    static bool OfferedInEveryGame(const UpgradeNodeData& root) {
        // Leaves every weapon locked, so a root that is still offered here does not depend on
        // owning one.
        DataManager::ResetTest();  // no weapon at all
        // The copy is given the type "weapon" so that StatKey makes the unlock key from the
        // detail: a root with the detail "laser" asks for "weaponLaser".
        UpgradeNodeData probe = root;
        probe.type = "weapon";
        const bool offered = DataManager::getWeaponUnlockedStateByString(StatKey(probe));
        // Goes back to the normal starting state, so calling this helper also wipes levels or
        // unlocks that a test has set before.
        DataManager::ResetStaticState();
        return offered;
    }

    std::vector<UpgradeNodeData> roots;
    std::vector<Placed> nodes;
};

TEST_F(ShippedTreeTest, ReadsCleanly) {
    EXPECT_GE(roots.size(), 4u);
    EXPECT_TRUE(LogBuffer::Lines().empty());
}

TEST_F(ShippedTreeTest, EveryStatAndUnlockHasExactlyOneNodeAndEveryNodeNamesAKnownKey) {
    const std::set<std::string>& wanted = KnownStatKeys();
    std::map<std::string, int> count;
    for (const Placed& placed : nodes) {
        const std::string key = StatKey(*placed.node);
        ++count[key];
        // Every key of the registry has a price above 0 at level 0; a key it does not know has none.
        EXPECT_GT(DataManager::getPriceByString(key), 0) << key << " is not a key of the registry";
    }
    // Looking up a missing key adds it with 0, which fails here. After the loop the map holds
    // every wanted key, so the size check below can differ only if the tree has a key that is not
    // wanted.
    for (const std::string& key : wanted) EXPECT_EQ(count[key], 1) << key;
    EXPECT_EQ(count.size(), wanted.size());
}

TEST_F(ShippedTreeTest, TheRootsAreInTheOrderTheControllerRelies) {
    // An assertion that stops the test, because the lines below index up to roots[3].
    ASSERT_GE(roots.size(), 4u);
    EXPECT_TRUE(OfferedInEveryGame(roots[0]));
    EXPECT_FALSE(roots[0].showOnlyInSpace) << "the first root is offered in both modes";
    // The position counts, not just the presence: the controller starts on the fourth root, which
    // BuiltTreeTest checks as tree->rootContainerBaseList[3].
    EXPECT_EQ(roots[3].type, "gun");
    EXPECT_EQ(roots[3].detail, "gun");
    std::set<std::string> weaponBranches;
    for (const UpgradeNodeData& root : roots)
        for (const char* weapon : {"gun", "missile", "laser", "lightning", "teslaTower"})
            if (root.type == weapon) {
                EXPECT_EQ(root.detail, weapon) << "a weapon branch's root is its weapon";
                weaponBranches.insert(weapon);
            }
    // The set ignores repeats, so 5 means that each of the five weapons has a branch of its own.
    EXPECT_EQ(weaponBranches.size(), 5u);
}

TEST_F(ShippedTreeTest, WeaponsCanBeUnlockedBeforeTheyExistAndUnlocksEndTheirLine) {
    for (const Placed& placed : nodes) {
        const std::string key = StatKey(*placed.node);
        if (!IsUnlock(key)) continue;
        // An unlock is bought once, so one level is the only limit that fits.
        EXPECT_EQ(placed.node->levelMax, 1) << key;
        EXPECT_TRUE(placed.node->children.empty()) << key << " has no level, so what hangs under it stays locked";
        // The mining unlock passes the two checks above but is no weapon, so it may sit in a
        // branch that is not always offered.
        if (placed.node->type != "weapon") continue;
        // A weapon's own branch appears only once the weapon is owned. An unlock placed there
        // could be out of reach at the start, when no weapon is owned.
        EXPECT_TRUE(OfferedInEveryGame(*placed.root)) << key << " sits in a branch that needs a weapon";
        EXPECT_FALSE(placed.root->showOnlyInSpace) << key;
    }
}

TEST_F(ShippedTreeTest, MothershipUpgradesAreOfferedOnlyInSpace) {
    for (const Placed& placed : nodes) {
        const std::string& detail = placed.node->detail;
        // Matched by detail alone, whatever the node's type; a detail missing from this set is not
        // checked here.
        const std::set<std::string> mothershipOnly = {"setSail", "diamondsReset", "waveSkipper", "diamondKeepPercent"};
        if (!mothershipOnly.contains(detail)) continue;
        EXPECT_TRUE(placed.node->showOnlyInSpace) << detail;
        // Only a root leaves the column in a round, so its branch must be one of space alone.
        EXPECT_TRUE(placed.root->showOnlyInSpace) << detail;
    }
}

TEST_F(ShippedTreeTest, DepthsAndLevelLimitsStayInBounds) {
    for (const Placed& placed : nodes) {
        const std::string key = StatKey(*placed.node);
        // Children of a root count as depth 1, so a node at exactly kUnfoldDepth is still within
        // reach.
        EXPECT_LE(placed.depth, UpgradeTreeManager::kUnfoldDepth) << key << " would never be shown";
        EXPECT_GE(placed.node->levelMax, 1) << key;
        if (key == "baseDiamondKeepPercent") {
            // Level 0 keeps 50 % and level 1 keeps 60 %; at that step five levels reach 100 %, and
            // a sixth would keep more than was carried.
            EXPECT_LE(placed.node->levelMax, 5);
        } else if (key == "baseSetSail") {
            EXPECT_EQ(placed.node->levelMax, 1);
        } else if (key == "teslaTowerTriggerAgain") {
            // Checked at the highest level the file allows, so raising levelMax in the file can
            // break this without a change in code.
            EXPECT_LT(DataManager::teslaTowerTriggerAgainValueFunc(placed.node->levelMax), 1)
                << "it would fire for ever";
        }
    }
}

TEST_F(ShippedTreeTest, EveryTextTheTreeAsksForExistsInEveryLanguage) {
    LanguageManager::ResetStaticState();
    // Uses the shipped table, so a key added to the tree without its words fails here, once for
    // each language that lacks it.
    LanguageManager::UseTable(ReadTextFile(TestAssetsDir() / "LanguageXML.xml"));
    // A set, because the same detail can occur twice, such as a weapon's root and the node that
    // unlocks it. The two words put in first are not details of nodes.
    std::set<std::string> keys = {"locked", "unlocked"};
    for (const UpgradeNodeData& root : roots) keys.insert(root.detail);
    for (const Placed& placed : nodes) keys.insert(placed.node->detail);
    for (const std::string& key : keys)
        for (std::string_view language : LanguageManager::languageNames)
            EXPECT_FALSE(LanguageManager::GetText(key, language).empty()) << key << " / " << language;
    // The table is static, so it must not stay behind for other tests. The checks above do not
    // stop the test on failure, which means this line is still reached.
    LanguageManager::ResetStaticState();
}

// The tree the game builds, in front of a camera framed like the mothership view.
class BuiltTreeTest : public UpgradeTreeTest {
protected:
    void SetUp() override {
        UpgradeTreeTest::SetUp();
        // Emptied so that the lists hold just what the builder adds, which the counts in the tests
        // rely on.
        tree->rootContainerBaseList.clear();
        tree->currentShowContainerBaseList.clear();
        // Stays open to the end of SetUp, so camera, canvas and tree all exist before their
        // creation steps run.
        Scene::BuildScope build(*scene);
        GameObject* cameraObject = scene->CreateGameObject("Main Camera");
        cameraObject->transform().SetPosition({0, 41.28f, -15.4f});
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 6.65f;
        GameObject* canvas = scene->CreateGameObject("MainCanvas");
        canvas->AddComponent<Canvas>();
        // Comes after the camera, since the finished tree hangs under it, and after the canvas,
        // whose transform it is given.
        built = BuildUpgradeTree(*tree, canvas->transform());
    }
    // A press and release of the left button at the world point, as the player's finger.
    void Click(Vec3 world) {
        // Converted at the moment of the click, so the target must have stopped moving; callers
        // let the tree settle before they click a node.
        const Vec3 screen = camera->WorldToScreenPoint(world);
        Input::FeedPointer({screen.x, screen.y});
        Input::FeedMouseButton(0, true);
        // Press and release each get a frame of their own; fed within one frame, the button would
        // never be seen held down.
        Frames(1);
        Input::FeedMouseButton(0, false);
        Frames(1);
    }
    ContainerBase* RootNamed(std::string_view detail) const {
        for (ContainerBase* root : tree->rootContainerBaseList)
            if (root->updateDetail == detail) return root;
        return nullptr;
    }

    Camera* camera = nullptr;
    UpgradeTree built;
};

TEST_F(BuiltTreeTest, EveryNodeOfTheFileIsBuiltWithItsPieces) {
    const auto& roots = UpgradeTreeData::Load();
    Frames(1);
    ASSERT_EQ(tree->rootContainerBaseList.size(), roots.size());
    EXPECT_EQ(tree->currentRootContainerBase, tree->rootContainerBaseList[3]);
    // The list holds roots and nodes together, while EveryNode leaves the roots out, so the two
    // sizes are added.
    EXPECT_EQ(tree->currentShowContainerBaseList.size(), roots.size() + EveryNode(roots).size());
    for (ContainerBase* node : tree->currentShowContainerBaseList) {
        EXPECT_TRUE(node->nodeSprite && node->nodeSprite->sprite) << node->updateValueName();
        EXPECT_TRUE(node->textLabel) << node->updateValueName();
        EXPECT_TRUE(node->priceLabel && node->upgradeProcess) << node->updateValueName();
        EXPECT_TRUE(node->GetComponent<BoxCollider2D>()) << node->updateValueName();
        // The file nests nodes, but the built objects all sit directly under the tree, so moving
        // one does not drag its children along.
        EXPECT_EQ(node->transform().parent(), &tree->transform()) << "flattened: " << node->updateValueName();
    }
    size_t lines = 0;
    for (const UpgradeLine* line : scene->FindObjectsOfType<UpgradeLine>()) {
        ASSERT_TRUE(line->node);
        // A line belongs to the child end of a link, and a root has no parent to be linked to.
        EXPECT_FALSE(line->node->isRoot);
        ++lines;
    }
    EXPECT_EQ(lines, EveryNode(roots).size()) << "one line to the parent for every node under a root";
    EXPECT_EQ(tree->transform().root().gameObject().name, "Main Camera") << "the tree rides in front of the camera";
    EXPECT_EQ(RootNamed("base")->textLabel->text, English("base")) << "the branch names follow the language";
}

TEST_F(BuiltTreeTest, OpensChoosesAndBuysThroughClicksWithoutAWarning) {
    Frames(1);
    wallet->motherShipDiamondCount = 100;
    // Cleared after building, so the check for an empty log further down covers only opening,
    // choosing and buying.
    LogBuffer::Clear();
    built.upgradePanel->UpgradeButtonClick();
    Settle();
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Show);

    ContainerBase* base = RootNamed("base");
    Click(base->transform().position());
    Settle();
    EXPECT_EQ(tree->currentRootContainerBase, base);
    ContainerBase* life = base->childrenContainerBaseList.front();
    // Choosing the root must have unfolded its children; a click on a node that is not showing
    // would prove nothing, so the test stops here.
    ASSERT_TRUE(life->showing);
    // Read before the click, because buying raises the level and currentPrice may then give the
    // price of the next one.
    const int32_t price = life->currentPrice();
    Click(life->transform().position());
    Settle();
    EXPECT_EQ(life->levelCurrent(), 1);
    EXPECT_EQ(wallet->motherShipDiamondCount, 100 - price);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(LogBuffer::Lines().empty()) << LogBuffer::Lines().front().text;

    auto* tab = scene->FindObjectOfType<UpdateRootShowHideButton>();
    ASSERT_TRUE(tab);
    Click(tab->transform().position());
    // Checked without settling: the state must already be Hide after the two frames of the click,
    // whether or not the tree has finished folding away.
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Hide);
}

}  // namespace
}  // namespace df
