// The one confirmation panel: over everything, in the current language, each answer runs once.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/ConfirmPanel.h"
#include "flow/MainCanvas.h"
#include "scene/ConfirmDialogs.h"
#include "tests/flow/HudFixture.h"

namespace df {
namespace {

class ConfirmPanelTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Has to be registered before a test calls Ask, because the panel is made from this
        // template.
        RegisterConfirmPanelTemplate();
        canvasObject->AddComponent<MainCanvas>();
        Frames(1);
    }
    void TearDown() override {
        // Templates are static and would otherwise reach into later tests.
        Resources::ClearTemplates();
        HudTest::TearDown();
    }
    // The callbacks count into the fixture through this, so the panel must not outlive the test.
    // The title and confirm label are given as keys, the message as finished text.
    ConfirmPanel* Ask() {
        return ConfirmPanel::Ask({.titleKey = "setSailTitle",
                                  .text = "The game ends.",
                                  .confirmKey = "setSailConfirm",
                                  .onConfirm = [this] { ++confirmed; },
                                  .onCancel = [this] { ++cancelled; }});
    }
    // A missing button is recorded as a failure and the panel itself returned, so the caller
    // always has a valid object to click.
    GameObject& Named(ConfirmPanel& panel, std::string_view name) {
        for (Button* button : panel.gameObject().GetComponentsInChildren<Button>())
            if (button->gameObject().name == name) return button->gameObject();
        ADD_FAILURE() << "no " << name;
        return panel.gameObject();
    }

    int confirmed = 0, cancelled = 0;
};

TEST_F(ConfirmPanelTest, ItSpeaksTheCurrentLanguageOverEverythingElse) {
    struct Case {
        const char* language;
        const char* title;
        const char* confirm;
        const char* cancel;
    };
    for (const Case c : {Case{"english", "Set Sail?", "Set Sail", "Cancel"}, {"chinese", "启航？", "启航", "取消"},
                         {"chineseTraditional", "啟航？", "啟航", "取消"}}) {
        // Set before Ask, because the panel's texts are checked right after it opens, with no
        // frame or refresh between.
        LanguageManager::currentLanguage = c.language;
        ConfirmPanel* panel = Ask();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->transform().parent(), &canvas());
        // The last sibling is drawn last and so lies above everything else on the canvas.
        EXPECT_EQ(&canvas().children().back()->gameObject(), &panel->gameObject()) << "drawn last";
        EXPECT_EQ(panel->titleText->text, c.title);
        // The message was passed as text, not as a key, so it stays the same in each language.
        EXPECT_EQ(panel->messageText->text, "The game ends.");
        EXPECT_EQ(panel->confirmLabel->text, c.confirm);
        EXPECT_EQ(panel->cancelLabel->text, c.cancel);
        // Closes this panel and lets a frame pass, so the next language starts without an open
        // one.
        panel->Cancel();
        Frames(1);
    }
}

TEST_F(ConfirmPanelTest, EachAnswerRunsOnceAndTakesThePanelAway) {
    ClickOn(Named(*Ask(), "confirmButton"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(ConfirmPanel::Open(), nullptr);
    ClickOn(Named(*Ask(), "cancelButton"));
    EXPECT_EQ(cancelled, 1);
    // Still 1: answering the second panel doesn't run the first one's confirmation again.
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(ConfirmPanel::Open(), nullptr);
}

TEST_F(ConfirmPanelTest, AskingAgainReplacesTheOpenOneWithoutAnAnswer) {
    ConfirmPanel* first = Ask();
    ConfirmPanel* second = Ask();
    Frames(1);
    EXPECT_EQ(ConfirmPanel::Open(), second);
    // Only the addresses are compared; the first panel has been replaced and must not be used any
    // more.
    EXPECT_NE(first, second);
    // Being replaced counts as neither a confirmation nor a cancel.
    EXPECT_EQ(confirmed + cancelled, 0);
}

TEST_F(ConfirmPanelTest, ItTakesEveryClickMeantForWhatLiesUnder) {
    auto* under = Make<Button>("Under", &canvas());
    RectTransform::Of(under->gameObject()).FillParent();
    int clicks = 0;
    under->onClick.AddListener([&] { ++clicks; });
    // Moves the button to the back, so a panel opened later lies over it.
    under->transform().SetAsFirstSibling();
    Ask();
    Frames(1);
    // Near the corner, away from the panel's centre: the button fills the canvas and would get
    // this click if nothing covered it.
    Input::FeedPointer({100, 100});
    ClickAnywhere();
    EXPECT_EQ(clicks, 0);
    // A click beside the answers leaves the question open.
    EXPECT_NE(ConfirmPanel::Open(), nullptr);
}

}  // namespace
}  // namespace df
