// Where the game's scene puts its heads-up pieces: the wallet only once the opening is over, the
// dialogue bubbles over the end-of-round panels, and the stars drawn out as the field speeds up.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/input/ClickArea.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameOverPanel.h"
#include "flow/LaunchButton.h"
#include "flow/MainCanvas.h"
#include "flow/OptionPanel.h"
#include "flow/SpaceRoot.h"
#include "flow/Star.h"
#include "flow/StarsRoot.h"
#include "progression/CoinsManager.h"
#include "tests/flow/MainSceneFixture.h"
#include "text/DialoguePanel.h"
#include "upgrades/ContainerBase.h"
#include "upgrades/UpgradeTreeManager.h"
#include "waves/SettlementPanel.h"

namespace df {
namespace {

// Most checks here run on live widgets: the complete main scene is loaded and played for ten
// frames, then sibling order or screen rectangles are read from the widgets' static instances. The
// star tests instead build a small scene by hand, one star under one field, and read its sprite's
// scale after a tick at a chosen speed. Changes made through the game's calls show up after a
// tick, so the tests act, tick and then measure. The bubble tests note the resting position before
// they disturb it, because the last thing they check is that it comes back.
class MainScenePlacementTest : public test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        ASSERT_TRUE(LoadMainScene(10));
        ASSERT_NE(MainCanvas::instance, nullptr);
    }
    // A higher sibling index is drawn later and so on top. Two results can be compared only when
    // both components have the same parent.
    static int Order(const Component& component) { return component.transform().GetSiblingIndex(); }
};

TEST_F(MainScenePlacementTest, TheWalletIsHiddenDuringTheOpeningButKeepsCountingAndShowsWhenItEnds) {
    GameObject* display = MainCanvas::instance->coinsManager;
    ASSERT_NE(display, nullptr);
    ASSERT_NE(CoinsManager::instance, nullptr);
    EXPECT_FALSE(display->activeInHierarchy()) << "a first start plays the opening";
    // The diamonds are added while the display is still inactive, so the text checked at the end
    // shows that counting doesn't depend on the wallet being visible.
    CoinsManager::instance->AddTestDiamondPermanent(4);
    ASSERT_NE(SpaceRoot::instance, nullptr);
    SpaceRoot::instance->OpeningDialogueOverAndActiveStartButton();
    SceneManager::Tick(kFrame);
    EXPECT_TRUE(display->activeInHierarchy());
    // The permanent amount is the number in brackets: adding 4 gives "0(4)", and the first number
    // stays 0.
    EXPECT_EQ(CoinsManager::instance->diamondCountText->text, "0(4)");
}

TEST_F(MainScenePlacementTest, TheBubblesAreDrawnOverTheReportAndTheGameOverPanelButUnderTheOptions) {
    ASSERT_TRUE(DialoguePanel::instance && SettlementPanel::instance && GameOverPanel::instance &&
                OptionPanel::instance);
    const int bubbles = Order(*DialoguePanel::instance);
    EXPECT_GT(bubbles, Order(*SettlementPanel::instance));
    EXPECT_GT(bubbles, Order(*GameOverPanel::instance));
    EXPECT_LT(bubbles, Order(*OptionPanel::instance));
}

// The tree fills the left of the screen where the assistant speaks: while it is open the
// assistant's bubble stands right of every node and price tag, and it comes back after.
TEST_F(MainScenePlacementTest, TheAssistantsBubbleStandsClearOfTheOpenTree) {
    ASSERT_TRUE(DialoguePanel::instance && UpgradeTreeManager::instance && Camera::main());
    auto& bubble = RectTransform::Of(*DialoguePanel::instance->assistantDialogueContainer);
    // Taken before the tree opens; read any later, it could already be the shifted position.
    const float rest = bubble.anchoredPosition().x;
    bubble.gameObject().SetActive(true);  // a line of the assistant's is up
    UpgradeTreeManager::instance->ShowPanel();
    Ticks(30);
    float treeRight = 0;
    for (const BoxCollider2D* area : SceneManager::activeScene()->FindObjectsOfType<BoxCollider2D>()) {
        // Colliders without a ContainerBase are not part of the tree, and a node scaled to zero is
        // not showing, so neither may push the measured edge outward.
        if (!area->GetComponent<ContainerBase>() || area->transform().lossyScale().x <= 0) continue;
        // Half the collider's width along local x is its right edge. It goes from local to world
        // to screen space because the bubble's corners are in screen pixels too.
        const Vec3 edge = area->transform().TransformPoint({area->size.x / 2, 0, 0});
        treeRight = std::max(treeRight, Camera::main()->WorldToScreenPoint(edge).x);
    }
    // The maximum starts at 0, so if no node qualified it is still 0 and the test stops here
    // instead of passing against an empty tree.
    ASSERT_GT(treeRight, 0) << "the tree shows its nodes";
    Vec2 corners[4];
    bubble.GetScreenCorners(corners);
    EXPECT_GT(corners[0].x, treeRight) << "the bubble's left edge is right of the tree";
    UpgradeTreeManager::instance->HidePanel();
    Ticks(2);
    EXPECT_EQ(bubble.anchoredPosition().x, rest);
}

// The launch-back button stands low in the middle, between the two bubbles' rows: while it is up
// the bubbles stand above it, so a line never hides the way home; they come back after.
TEST_F(MainScenePlacementTest, TheBubblesStandClearOfTheLaunchBackButton) {
    ASSERT_TRUE(DialoguePanel::instance && LaunchButton::instance);
    // Corners 0 and 2 are opposite each other, so their difference is the size: (100, 50) and
    // (300, 130) give a box at (100, 50) that is 200 wide and 80 high.
    const auto screenBox = [](const RectTransform& rect) {
        Vec2 corners[4];
        rect.GetScreenCorners(corners);
        return RectF{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    };
    // The comparisons are strict, so boxes that only share an edge don't overlap: one spanning 0
    // to 10 and another starting at 10 fail the test 10 < 10.
    const auto overlaps = [](const RectF& a, const RectF& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    RectTransform* bubbles[] = {&RectTransform::Of(*DialoguePanel::instance->assistantDialogueContainer),
                                &RectTransform::Of(*DialoguePanel::instance->commanderDialogueContainer)};
    const Vec2 rest[] = {bubbles[0]->anchoredPosition(), bubbles[1]->anchoredPosition()};
    for (RectTransform* bubble : bubbles) {
        bubble->gameObject().SetActive(true);  // a line of each is up
        // Full scale makes the measured box the whole area a spoken line would cover.
        bubble->transform().SetLocalScale(1);
    }
    LaunchButton::instance->ShowButton();
    Ticks(2);
    const RectF button = screenBox(RectTransform::Of(LaunchButton::instance->gameObject()));
    ASSERT_GT(button.width, 0) << "the button is up";
    for (RectTransform* bubble : bubbles) EXPECT_FALSE(overlaps(screenBox(*bubble), button)) << bubble->gameObject().name;
    LaunchButton::instance->HideButton();
    Ticks(2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(bubbles[i]->anchoredPosition(), rest[i]);
}

// Builds the smallest field that can streak: a StarsRoot object, a star under it and a sprite
// under the star.
class StarStreakTest : public test::ProgressionSceneTest {
protected:
    void SetUp() override {
        ProgressionSceneTest::SetUp();
        GameObject* field = scene->CreateGameObject("StarsRoot");
        GameObject* starObject = scene->CreateGameObject("Star", &field->transform());
        // A size other than 1 lets the tests tell the star's own scale from the scale put on its
        // sprite.
        starObject->transform().SetLocalScale(1.3f);
        sprite = scene->CreateGameObject("sprite", &starObject->transform())->AddComponent<SpriteRenderer>();
        star = starObject->AddComponent<Star>();
        star->streakPerSpeed = 0.1f;
        stars = field->AddComponent<StarsRoot>();
        stars->thisStarState = StarsRoot::starsState::stop;
        scene->Tick(kFrame);
    }
    // One tick carries the field's speed to the star. The result is the sprite's local scale, so
    // the parent's 1.3 is not part of it.
    Vec3 SpriteScaleAt(float speed) {
        stars->speed = speed;
        scene->Tick(kFrame);
        return sprite->transform().localScale();
    }
    SpriteRenderer* sprite = nullptr;
    Star* star = nullptr;
    StarsRoot* stars = nullptr;
};

TEST_F(StarStreakTest, AStillFieldKeepsRoundStarsAndAFasterOneDrawsThemLongerAlongItsMotionOnly) {
    EXPECT_EQ(SpriteScaleAt(0), (Vec3{1, 1, 1}));
    // The two calls run from left to right on the same star, so the fast reading follows the slow
    // one and the streak must grow from there.
    const Vec3 slow = SpriteScaleAt(10), fast = SpriteScaleAt(40);
    EXPECT_GT(slow.x, 1);
    EXPECT_GT(fast.x, slow.x);
    EXPECT_EQ(fast.y, 1);
    EXPECT_FLOAT_EQ(star->transform().localScale().x, 1.3f) << "the star keeps its own size";
    EXPECT_EQ(SpriteScaleAt(0), (Vec3{1, 1, 1})) << "back to a point when the field stops";
}

TEST_F(StarStreakTest, WithoutAStreakSettingTheSpriteIsLeftAlone) {
    // Speed 40 is the one that stretches the sprite in the test above, so an unchanged scale here
    // comes from the zero setting alone.
    star->streakPerSpeed = 0;
    EXPECT_EQ(SpriteScaleAt(40), (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace df
