// The small pieces of the tree: level points, price tags, the heads-up button, the tab and the
// lines to the parents.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/upgrades/UpgradeTreeFixture.h"
#include "upgrades/UpdateRootShowHideButton.h"
#include "upgrades/UpgradeLine.h"
#include "upgrades/UpgradePanel.h"

namespace df {
namespace {

using test::UpgradeTreeTest;

// The fixture builds rows from the real template and reads their points back in list order, so a
// test can compare a whole row with one expected vector.
class UpgradeProcessTest : public UpgradeTreeTest {
protected:
    UpgradeProcess* Row() {
        // A missing template gives a null row instead of a crash, which is why the tests assert
        // the row before they use it.
        GameObject* row = Instantiate(Resources::LoadTemplate(ContainerBase::kUpgradeProcessTemplate));
        return row ? row->GetComponent<UpgradeProcess>() : nullptr;
    }
    static std::vector<float> Xs(const UpgradeProcess& row) {
        std::vector<float> xs;
        for (const SpriteRenderer* point : row.levelPoints) xs.push_back(point->transform().localPosition().x);
        return xs;
    }
    static std::vector<Color> Colors(const UpgradeProcess& row) {
        std::vector<Color> colors;
        for (const SpriteRenderer* point : row.levelPoints) colors.push_back(point->color);
        return colors;
    }
};

TEST_F(UpgradeProcessTest, PointsSpreadEvenlyAcrossTheRow) {
    UpgradeProcess* row = Row();
    ASSERT_TRUE(row);
    // The first argument is the number of points, the second the share of the full width. Five
    // points have four gaps over twice kHalfSpan, so they stand half a kHalfSpan apart.
    row->SetUpgradePoints(5, 1);
    const std::vector<float> xs = Xs(*row);
    constexpr float h = UpgradeProcess::kHalfSpan;
    const float expected[] = {-h, -h / 2, 0, h / 2, h};
    ASSERT_EQ(xs.size(), 5u);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-6f) << i;
    // Points are named by their index from 0, so the fourth one is called 3.
    EXPECT_EQ(row->levelPoints[3]->gameObject().name, "3");
    // The template stays in the row as a hidden model for the copies, so it must not be seen as a
    // point of its own.
    EXPECT_FALSE(row->upgradePointTemplate->gameObject().activeSelf());
    EXPECT_EQ(row->upgradePointTemplate->transform().localScale(), UpgradeProcess::kPointScale);

    // A second call replaces the earlier points. One point has no gap to divide the width by, so
    // it stands at the left end, at 0.6 of the half span.
    row->SetUpgradePoints(1, 0.6f);
    // The frame lets the five old points go before the children are counted.
    Frames(1);
    EXPECT_EQ(Xs(*row), std::vector<float>{-h * 0.6f}) << "a single point sits at the left end";
    EXPECT_EQ(row->transform().childCount(), 3) << "bg, template and the one new point";
}

TEST_F(UpgradeProcessTest, SavedAndRoundLevelsShowInTheirOwnColours) {
    UpgradeProcess* row = Row();
    ASSERT_TRUE(row);
    row->SetUpgradePoints(5, 1);
    const Color d = row->pointDefaultColor, p = row->pointUpgradePermanentColor, t = row->pointUpgradeTemporaryColor;
    // If the two colours were equal, the comparisons below could not tell a saved level from one
    // of the round.
    ASSERT_NE(p, t);
    // The saved levels are set first and the current level second. With 2 saved and 4 reached,
    // points 0 and 1 are permanent, 2 and 3 temporary, and the last keeps the default.
    row->SetPermanentUpgradePoints(2);
    row->UpdateUpgradePoints(4);
    EXPECT_EQ(Colors(*row), (std::vector<Color>{p, p, t, t, d}));
    row->UpdateUpgradePoints(1);
    EXPECT_EQ(Colors(*row), (std::vector<Color>{p, p, d, d, d})) << "levels below the saved ones keep their colour";
    // Setting the saved count repaints the row by itself. The level 1 passed before is not painted
    // again, so the five points end in the default colour.
    row->SetPermanentUpgradePoints(0);
    EXPECT_EQ(Colors(*row), (std::vector<Color>(5, d)));
}

TEST_F(UpgradeTreeTest, APriceTagShowsTheIconOfItsCurrency) {
    GameObject* tag = Instantiate(Resources::LoadTemplate(ContainerBase::kPriceLabelTemplate));
    ASSERT_TRUE(tag);
    auto* price = tag->GetComponent<PriceLabel>();
    price->UpdatePriceText(120, PriceLabel::PriceType::Diamond);
    EXPECT_EQ(price->priceText->text, "120");
    EXPECT_TRUE(price->diamondIcon->gameObject().activeSelf());
    EXPECT_FALSE(price->goldIcon->gameObject().activeSelf());
    // Without a second argument the price is in gold. The tag was showing diamonds, so this also
    // checks that the earlier icon is switched off.
    price->UpdatePriceText(7);
    EXPECT_EQ(price->priceText->text, "7");
    EXPECT_TRUE(price->goldIcon->gameObject().activeSelf());
    EXPECT_FALSE(price->diamondIcon->gameObject().activeSelf());
    // Hiding works through the scale and not through the active flag, so the tag keeps its text
    // and icons for the next Show.
    price->Hide();
    EXPECT_EQ(tag->transform().localScale(), Vec3::zero());
    price->Show();
    EXPECT_EQ(tag->transform().localScale(), Vec3::one());
}

class UpgradeButtonTest : public UpgradeTreeTest {
protected:
    void SetUp() override {
        UpgradeTreeTest::SetUp();
        FourRoots();
        Scene::BuildScope build(*scene);
        GameObject* holder = CreateUIObject("UpgradePanel");
        GameObject* buttonObject = CreateUIObject("upgradeButton", &holder->transform());
        image = buttonObject->AddComponent<Image>();
        button = buttonObject->AddComponent<Button>();
        // The panel comes last, when its button already exists as a child. The button is not
        // handed over here, because the panel finds it by itself by the end of the first frame.
        panel = holder->AddComponent<UpgradePanel>();
    }
    Image* image = nullptr;
    Button* button = nullptr;
    UpgradePanel* panel = nullptr;
};

TEST_F(UpgradeButtonTest, TheButtonTogglesTheTreeAndDimsWhileItIsOpen) {
    Frames(1);
    ASSERT_EQ(panel->upgradeButton, button);
    panel->UpgradeButtonClick();
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Show);
    // Twenty frames are 0.4 s, enough for the fade, the scaling and the shake to end, so the final
    // values can be compared.
    Frames(20);
    EXPECT_FLOAT_EQ(image->color.a, UpgradePanel::kShownAlpha);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, UpgradePanel::kShownScale);
    EXPECT_EQ(button->transform().localRotation(), Quat::identity()) << "the shake ends where it began";
    panel->UpgradeButtonClick();
    Frames(20);
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Hide);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1);

    // Here the whole object is switched off, which is separate from the dimming: the button is
    // gone, not just faint.
    panel->HideButton();
    EXPECT_FALSE(button->gameObject().activeSelf());
    panel->ShowButton();
    EXPECT_TRUE(button->gameObject().activeSelf());
}

TEST_F(UpgradeButtonTest, WhilePausedTheButtonWaitsButTheTreeOpens) {
    Frames(1);
    Time::timeScale = 0;
    // The tree is opened directly and not through the button, which still has to follow the change
    // of state.
    tree->ShowPanel();
    Frames(20);
    // The button animates on game time and stays as it was, while the tree animates on real time
    // and is fully open.
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_EQ(tree->transform().localScale(), Vec3::one());
    // Once the game time runs again, the waiting animation goes on to its end without another
    // click.
    Time::timeScale = 1;
    Frames(20);
    EXPECT_FLOAT_EQ(image->color.a, UpgradePanel::kShownAlpha);
}

TEST_F(UpgradeTreeTest, TheTabTogglesTheTree) {
    FourRoots();
    auto* tab = Make<UpdateRootShowHideButton>("Tab");
    Frames(1);
    // The tab reacts to the release of the mouse and changes the state within the call, so no
    // frames are needed between the two clicks.
    tab->OnMouseUp();
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Show);
    tab->OnMouseUp();
    EXPECT_EQ(tree->thisUpgradeTreeManagerEnum, UpgradeTreeManager::UpgradeTreeManagerEnum::Hide);
}

TEST_F(UpgradeTreeTest, TheLineFollowsItsNodeAndHidesWhileTheNodeIsFolded) {
    const Branches roots = FourRoots();
    ContainerBase* speed = nullptr;
    LineRenderer* line = nullptr;
    {
        Scene::BuildScope build(*scene);
        speed = Node("gun", "speed", roots.gun);
        // The line has an object of its own under the tree, so it is not scaled away together with
        // the node when that folds.
        GameObject* object = scene->CreateGameObject("Line", &tree->transform());
        line = object->AddComponent<LineRenderer>();
        auto* follow = object->AddComponent<UpgradeLine>();
        // The line is given the node alone. It has to find the root's end through the node's
        // parent.
        follow->node = speed;
        follow->line = line;
    }
    Frames(1);
    Open();
    // Four points make three pieces: out from the root, along a vertical lane, and across to the
    // node.
    ASSERT_EQ(line->positionCount(), 4);
    // From the root's side along its lane into the node's side.
    EXPECT_FLOAT_EQ(line->GetPosition(0).y, roots.gun->transform().localPosition().y);
    EXPECT_FLOAT_EQ(line->GetPosition(3).y, speed->transform().localPosition().y);
    // The two middle points share one x, which makes the lane vertical. The x values must grow
    // from the root to the node, and the last point stops short of the node's centre.
    EXPECT_FLOAT_EQ(line->GetPosition(1).x, line->GetPosition(2).x);
    EXPECT_LT(line->GetPosition(0).x, line->GetPosition(1).x);
    EXPECT_LT(line->GetPosition(2).x, line->GetPosition(3).x);
    EXPECT_LT(line->GetPosition(3).x, speed->transform().localPosition().x);

    roots.base->OnMouseUp();  // the gun branch folds
    Settle();
    // The line hides by dropping its points, and the object stays. That is how it can come back
    // below when the branch unfolds.
    EXPECT_EQ(line->positionCount(), 0);
    roots.gun->OnMouseUp();
    Settle();
    EXPECT_EQ(line->positionCount(), 4) << "and comes back with the branch";
}

TEST_F(UpgradeTreeTest, ANodeRemovesItsLineToRootWhenItFolds) {
    const Branches roots = FourRoots();
    ContainerBase* speed = nullptr;
    {
        Scene::BuildScope build(*scene);
        speed = Node("gun", "speed", roots.gun);
        // This line is an object held by the node itself. Unlike the follower in the test above,
        // it is removed when the node folds.
        speed->lineToRoot = scene->CreateGameObject("lineToRoot", &tree->transform());
    }
    Frames(1);
    Open();
    EXPECT_TRUE(speed->lineToRoot);
    roots.base->OnMouseUp();
    // One frame is enough here, because the removal does not wait for the folding animation to
    // end.
    Frames(1);
    // The reference in the node reads as false once its object is destroyed, so code that tests it
    // first does not touch a dead object.
    EXPECT_FALSE(speed->lineToRoot);
    EXPECT_EQ(scene->Find("lineToRoot"), nullptr);
}

}  // namespace
}  // namespace df
