/*
 * Checks how a pointer ray picks a UI element and how enter, exit, press, release and click events
 * then travel from it. The tests build boxes on the fixture's canvas, call Frame() so that
 * positions and flags are in force, and then either ask Raycast directly or drive the pointer with
 * MoveTo, Press, Release and Click. Elements passed to Logged write what reaches them into a
 * shared log, as event name and element name, so a test that checks in stages clears the log
 * between them. At() takes offsets from the centre of the screen.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UITestSupport.h"

namespace df::test {
namespace {

using Log = std::vector<std::string>;
using EventSystemTest = UITest;

// back reaches 200 units either side of the centre, so the points at -100 and 100 lie on it too
// and only the stacking order settles who wins. under shares front's place but belongs to back, so
// a later sibling covers the whole of back's subtree. (0, 150) is above child and front, which end
// at 50.
TEST_F(EventSystemTest, TopmostElementTakesTheRay) {
    GameObject* back = Box("back", {0, 0}, {400, 400});
    GameObject* child = Box("child", {-100, 0}, {100, 100}, back);
    GameObject* front = Box("front", {100, 0}, {100, 100});  // a later sibling of back
    GameObject* under = Box("under", {100, 0}, {100, 100}, back);  // back's child, under front
    Frame();
    EXPECT_EQ(EventSystem::Raycast(*scene, At(-100, 0)), child);  // children over parents
    EXPECT_EQ(EventSystem::Raycast(*scene, At(100, 0)), front);   // later siblings over earlier ones' children
    EXPECT_EQ(EventSystem::Raycast(*scene, At(0, 150)), back);
    EXPECT_EQ(EventSystem::Raycast(*scene, At(500, 0)), nullptr);
    (void)under;
}

// low is on the fixture's canvas, whose order must lie between -1 and 1 for both checks to hold.
// high is given no size, so it relies on its default rectangle covering the centre.
TEST_F(EventSystemTest, CanvasesStackBySortingOrder) {
    GameObject* low = Box("low", {0, 0}, {100, 100});
    GameObject* otherCanvas = scene->CreateGameObject("Overlay");
    Canvas* overlay = otherCanvas->AddComponent<Canvas>();
    GameObject* high = CreateUIObject("high", &otherCanvas->transform());
    high->AddComponent<Image>();
    overlay->sortingOrder = -1;
    Frame();
    EXPECT_EQ(EventSystem::Raycast(*scene, kCentre), low);
    overlay->sortingOrder = 1;
    Frame();
    EXPECT_EQ(EventSystem::Raycast(*scene, kCentre), high);
}

// Bubbling goes event by event: icon hears one first, then card hears the same one, before the
// next event starts. The whole log is compared, so an extra, missing or reordered entry fails.
TEST_F(EventSystemTest, UnhandledEventsBubbleToTheParent) {
    GameObject* card = Box("card", {0, 0}, {200, 200});
    GameObject* icon = Box("icon", {0, 0}, {50, 50}, card);
    Logged(card);
    Logged(icon, false);  // sees the events but does not take them
    Frame();
    Click(kCentre);
    EXPECT_EQ(log, (Log{"enter icon", "enter card", "down icon", "down card", "up icon", "up card", "click icon",
                        "click card"}));
}

// parent covers x from -150 to 150 and y from -400 to -200, and child only the middle 50 x 50, so
// (100, -300) is on parent alone. Nothing lies at (0, 0), which is why b gets its exit there with
// no enter after it.
TEST_F(EventSystemTest, EnterAndExitComeInPairsAsThePointerMoves) {
    GameObject* a = Box("a", {-200, 0}, {100, 100});
    GameObject* b = Box("b", {200, 0}, {100, 100});
    GameObject* parent = Box("parent", {0, -300}, {300, 200});
    GameObject* child = Box("child", {0, 0}, {50, 50}, parent);
    for (GameObject* o : {a, b, parent, child}) Logged(o);
    Frame();
    struct Step {
        Vec2 to;
        Log events;
    };
    const Step steps[] = {
        {At(-200, 0), {"enter a"}},
        {At(-190, 10), {}},  // still over a
        {At(200, 0), {"exit a", "enter b"}},
        {At(0, 0), {"exit b"}},
        {At(100, -300), {"enter parent"}},
        {At(0, -300), {"enter child"}},  // the parent keeps the pointer over its child
        {At(100, -300), {"exit child"}},
        {At(600, 0), {"exit parent"}},
    };
    // The steps depend on each other: the log is emptied between them, but the pointer stays where
    // the last step left it. Adding or moving a row changes what the next one should expect.
    for (const Step& step : steps) {
        log.clear();
        MoveTo(step.to);
        EXPECT_EQ(log, step.events) << "moving to " << step.to.x << ", " << step.to.y;
    }
}

// label covers x from -230 to -170 and y from -15 to 15, so a press at (-200, 0) strikes the label
// and one at (-240, 40) strikes a itself. Both end at a through bubbling, so a click is decided by
// the element that takes the events, not by the one directly under the pointer.
TEST_F(EventSystemTest, ClickOnlyWhenPressAndReleaseHitTheSameElement) {
    GameObject* a = Box("a", {-200, 0}, {100, 100});
    GameObject* b = Box("b", {200, 0}, {100, 100});
    GameObject* label = Box("label", {0, 0}, {60, 30}, a);  // inside a, takes nothing itself
    Logged(a);
    Logged(b);
    Frame();
    struct Case {
        const char* what;
        Vec2 press, release;
        bool clickedA;
    };
    const Case cases[] = {
        {"press and release on a", At(-200, 0), At(-200, 0), true},
        {"released on b", At(-200, 0), At(200, 0), false},
        {"released on nothing", At(-200, 0), At(0, 300), false},
        {"pressed on a's label, released on a", At(-200, 0), At(-240, 40), true},
        {"pressed on a, released on its label", At(-240, 40), At(-200, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        Press(c.press);
        Release(c.release);
        const bool clicked = std::find(log.begin(), log.end(), "click a") != log.end();
        EXPECT_EQ(clicked, c.clickedA);
        EXPECT_EQ(std::count(log.begin(), log.end(), "click b"), 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "up a"), 1);  // up goes where the press began
    }
    (void)label;
}

// back is a sibling of panel, not its ancestor, so a click on back can come only from the ray
// passing through, not from bubbling. The zero scale is set on panel alone, yet it takes away the
// button's area as well.
TEST_F(EventSystemTest, PanelAtScaleZeroTakesNoClicks) {
    GameObject* back = Box("back", {0, 0}, {800, 800});
    GameObject* panel = Box("panel", {0, 0}, {400, 400});
    GameObject* button = Box("button", {0, 0}, {100, 100}, panel);
    Logged(back);
    Logged(button);
    panel->transform().SetLocalScale(0);
    Frame();
    Click(kCentre);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click button"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click back"), 1);

    log.clear();
    panel->transform().SetLocalScale(1);
    Frame();
    Click(kCentre);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click button"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click back"), 0);
}

TEST_F(EventSystemTest, ThePointerPassesWhatCannotTakeIt) {
    GameObject* back = Box("back", {0, 0}, {400, 400});
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing and get the
        // object as an argument.
        void (*hide)(GameObject&);
    };
    const Case cases[] = {
        {"inactive", [](GameObject& o) { o.SetActive(false); }},
        {"not a raycast target", [](GameObject& o) { o.GetComponent<Image>()->raycastTarget = false; }},
        {"image switched off", [](GameObject& o) { o.GetComponent<Image>()->SetEnabled(false); }},
        {"group lets rays through", [](GameObject& o) { o.AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* copy = Box("front", {0, 0}, {100, 100});
        Frame();
        // Shows that the box takes the ray before it is hidden; otherwise a box that never caught
        // it would pass the check below.
        ASSERT_EQ(EventSystem::Raycast(*scene, kCentre), copy);
        c.hide(*copy);
        Frame();
        EXPECT_EQ(EventSystem::Raycast(*scene, kCentre), back);
        Destroy(copy);
    }
}

// content reaches from -300 to 300, its mask only from -100 to 100. At 250 the ray is still inside
// content's own rectangle, so only the mask can send it on to back.
TEST_F(EventSystemTest, MaskClipsTheRayToItsRectangle) {
    GameObject* back = Box("back", {0, 0}, {800, 800});
    GameObject* viewport = Box("viewport", {0, 0}, {200, 200});
    viewport->AddComponent<RectMask2D>();
    viewport->GetComponent<Image>()->raycastTarget = false;
    GameObject* content = Box("content", {0, 0}, {600, 100}, viewport);  // wider than its mask
    Frame();
    EXPECT_EQ(EventSystem::Raycast(*scene, At(50, 0)), content);
    EXPECT_EQ(EventSystem::Raycast(*scene, At(250, 0)), back);
}

TEST_F(EventSystemTest, PointerOverUIIsWhereAnElementTakesTheRay) {
    Box("hud", {0, 0}, {100, 100});
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(kCentre));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(At(300, 0)));
    // The call without a point uses the pointer's current position, so the pointer has to be moved
    // onto hud first.
    MoveTo(At(10, 10));
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
}

TEST_F(EventSystemTest, QuickSecondClickCountsTwo) {
    PointerLog* button = Logged(Box("button", {0, 0}, {100, 100}));
    Frame();
    Click(kCentre);
    EXPECT_EQ(button->lastClickCount, 1);
    Click(kCentre);
    EXPECT_EQ(button->lastClickCount, 2);
    // One second is long enough to end the run of quick clicks, so the next one counts from 1
    // again.
    Frame(1.0f);
    Click(kCentre);
    EXPECT_EQ(button->lastClickCount, 1);
}

TEST_F(EventSystemTest, ClicksWorkWhileTheGameIsPaused) {
    Logged(Box("button", {0, 0}, {100, 100}));
    // Set before the first frame, so press and release both happen with game time stopped; a click
    // that waited on scaled time would not arrive.
    Time::timeScale = 0;
    Frame();
    Click(kCentre);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click button"), 1);
}

TEST_F(EventSystemTest, ScriptClicksLandOnTheCentreOfVisibleElements) {
    GameObject* panel = Box("panel", {100, 50}, {200, 100});
    Frame();
    EXPECT_EQ(EventSystem::ScreenPointOf(*panel), std::optional<Vec2>(At(100, 50)));
    panel->transform().SetLocalScale(0);
    Frame();
    // An empty result means there is no place to click: a panel at scale zero has no area, and
    // world, below, is a bare object outside the canvas.
    EXPECT_EQ(EventSystem::ScreenPointOf(*panel), std::nullopt);
    GameObject* world = scene->CreateGameObject("world");
    EXPECT_EQ(EventSystem::ScreenPointOf(*world), std::nullopt);
}

}  // namespace
}  // namespace df::test
