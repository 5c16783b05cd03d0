// With the real font: every dialogue line, hint wording and banner text, in every language, fits
// the label the game shows it in, so no line is cut off.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Text.h"
#include "flow/ConfirmPanel.h"
#include "flow/GameSpeedManager.h"
#include "scene/ConfirmDialogs.h"
#include "scene/HudWidgets.h"
#include "tests/backend/RealFont.h"
#include "tests/flow/HudFixture.h"
#include "text/DialogueGroup.h"
#include "text/DialoguePanel.h"
#include "text/TextLoader.h"
#include "text/TipDetailContent.h"
#include "text/TipPanel.h"
#include "text/TutorialManagerPanel.h"

namespace df {
namespace {

// Builds the game's own panels on a test canvas and puts each translated text into the label that
// shows it, with the real font supplying the measurements. Text that wraps is checked by height
// against its label, and single-line text by width. The tests loop over every language and use
// non-fatal checks for the fit, so one run reports all the texts that are too long, each with its
// key or place and its language. These keys name the dialogue groups to load; a new group is
// measured only once its key is added here.
constexpr std::string_view kKeys[] = {"gameOpen", "relic", "safeBack", "lose", "gameEnd"};

class HudTextFitTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        font = std::make_unique<test::RealFont>();
        // A fatal failure in SetUp makes the test framework skip the test body, so nothing is
        // measured without the real font.
        ASSERT_TRUE(font->installed());
    }
    void TearDown() override {
        HudTest::TearDown();  // the scene goes before the font it drew with
        font.reset();
    }

    // Laid out with the text, every wrapped line inside the label's rectangle.
    void ExpectFits(Text& label, const std::string& text, const std::string& what) {
        // Only the height is compared, which suits a label that wraps: a longer text needs more
        // lines, not more width. The frame runs between setting the text and reading the size. The
        // label keeps the text afterwards.
        label.text = text;
        Frames(1);
        const Vec2 size = label.rectTransform().size();
        EXPECT_LE(label.preferredHeight(), size.y) << what << ": \"" << text << "\"";
    }

    // Held by the fixture so that it lasts through the test and through the scene's teardown.
    std::unique_ptr<test::RealFont> font;
};

TEST_F(HudTextFitTest, EveryDialogueLineFitsItsBubble) {
    DialoguePanel* panel = BuildDialoguePanel(canvas());
    // Both bubbles are put in their fully shown state by hand, so no dialogue has to be played
    // before measuring.
    for (GameObject* bubble : {panel->assistantDialogueContainer, panel->commanderDialogueContainer}) {
        bubble->SetActive(true);
        bubble->transform().SetLocalScale(1);
    }
    Text& assistant = *panel->assistantDialogueContainer->GetComponentInChildren<Text>();
    Text& commander = *panel->commanderDialogueContainer->GetComponentInChildren<Text>();
    // Every line of every variant is measured, not just one picked variant. A speaker other than
    // "assistant" is measured in the commander's bubble.
    for (std::string_view language : LanguageManager::languageNames)
        for (std::string_view key : kKeys)
            for (const DialogueGroup* variant : LoadDialogueGroups(key))
                for (const dialogue& line : variant->dialogues)
                    ExpectFits(line.characterName == "assistant" ? assistant : commander,
                               LanguageManager::GetText(line.content, language),
                               line.content + " / " + std::string(language));
}

TEST_F(HudTextFitTest, EveryHintWordingFitsItsPanel) {
    TipPanel* tips = BuildTipPanel(canvas());
    Frames(1);
    GameObject* tip = tips->updateWithGoldTip;
    tip->SetActive(true);
    // One hint's label stands in for all of them, so the result holds for the other hints only
    // while their labels have the same size and font settings.
    Text& label = *tip->GetComponent<TipDetailContent>()->tipText;
    for (const TipDetailContent* content : tips->gameObject().GetComponentsInChildren<TipDetailContent>(true))
        for (std::string_view language : LanguageManager::languageNames)
            for (const std::string& key : {content->tipOnPC, content->tipOnMobile})
                ExpectFits(label, LanguageManager::GetText(key, language), key + " / " + std::string(language));
}

TEST_F(HudTextFitTest, TheBannerAndTheSpeedLabelFitInEveryLanguage) {
    TutorialManagerPanel* banner = BuildTutorialBanner(canvas());
    Text& bannerText = *banner->GetComponentInChildren<Text>();
    GameSpeedManager* speed = BuildSpeedChanger(canvas());
    Frames(1);  // the banner's own text is in, so the test's texts are not written over
    for (std::string_view language : LanguageManager::languageNames) {
        ExpectFits(bannerText, LanguageManager::GetText("tutorialBanner", language), std::string(language));
        // UpdateTimeText takes no language, so it has to be set as the current one first; the
        // banner's text above is looked up with the language passed in.
        LanguageManager::currentLanguage = language;
        speed->thisGameSpeedState = GameSpeedManager::GameSpeedState::FourTimes;
        speed->UpdateTimeText();
        Frames(1);
        // The speed label is checked by width, as a single line.
        EXPECT_LE(speed->speedLabel->preferredWidth(), speed->speedLabel->rectTransform().size().x) << language;
    }
}

// Every question with the longest numbers it can hold, and the pause banner, in every language.
TEST_F(HudTextFitTest, TheQuestionsAndThePauseBannerFitInEveryLanguage) {
    // Registered before the first Ask below, which must return a panel for the test to go on.
    RegisterConfirmPanelTemplate();
    GameObject* banner = BuildPauseBanner(canvas());
    // The largest int32_t has ten digits, as many as a non-negative count of that type can have.
    static constexpr int32_t kMost = 2147483647;
    struct Question {
        std::string_view title, confirm, cancel;
        // A function rather than a string, because the wording depends on the current language.
        // Strings built with the array would stay in the language that was set before the loop.
        std::function<std::string()> text;
    };
    const Question questions[] = {
        {"resumeTitle", "resumeRound", "returnToMotherShip",
         [] { return LanguageManager::FormatText("resumeText", kMost, kMost, kMost); }},
        {"quitRoundTitle", "quit", "cancel", [] { return LanguageManager::FormatText("quitRoundText", kMost); }},
        {"setSailTitle", "setSailConfirm", "cancel", [] { return LanguageManager::GetText("setSailText"); }},
        {"resetRefundTitle", "resetRefundConfirm", "cancel",
         [] { return LanguageManager::FormatText("resetRefundText", kMost, kMost); }},
    };
    // For titles and buttons, which are held to one line. It reads the label as it stands, so the
    // text must already be set and a frame run.
    const auto fitsItsWidth = [](Text& label, const std::string& what) {
        EXPECT_LE(label.preferredWidth(), label.rectTransform().size().x) << what << ": \"" << label.text << "\"";
    };
    for (std::string_view language : LanguageManager::languageNames) {
        LanguageManager::currentLanguage = language;
        for (const Question& q : questions) {
            const std::string what = std::string(q.title) + " / " + std::string(language);
            ConfirmPanel* panel = ConfirmPanel::Ask(
                    {.titleKey = q.title, .text = q.text(), .confirmKey = q.confirm, .cancelKey = q.cancel});
            ASSERT_NE(panel, nullptr);
            // The message is written back unchanged; the call is made for its frame and its height
            // check. That frame also comes before the widths of the title and buttons are read.
            ExpectFits(*panel->messageText, panel->messageText->text, what);
            for (Text* label : {panel->titleText, panel->confirmLabel, panel->cancelLabel}) fitsItsWidth(*label, what);
            // Each question is cancelled before the next is asked, so they do not pile up over the
            // loop.
            panel->Cancel();
        }
        for (Text* label : banner->GetComponentsInChildren<Text>(true)) {
            // The banner is built once, before the loop, so its texts are looked up again by key
            // for each language. Every Text under the banner must have a TextLoader beside it,
            // since the pointer is used unchecked.
            label->text = LanguageManager::GetText(label->GetComponent<TextLoader>()->textKey);
            Frames(1);
            fitsItsWidth(*label, "the pause banner / " + std::string(language));
        }
    }
}

}  // namespace
}  // namespace df
