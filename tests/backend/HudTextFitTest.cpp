// With the real font: every dialogue line, hint wording and banner text, in every language, fits
// the label the game shows it in, so no line is cut off.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "flow/GameSpeedManager.h"
#include "scene/HudWidgets.h"
#include "tests/backend/RealFont.h"
#include "tests/flow/HudFixture.h"
#include "text/DialogueGroupSO.h"
#include "text/DialoguePanel.h"
#include "text/TipDetailContent.h"
#include "text/TipPanel.h"
#include "text/TutorialManagerPanel.h"

namespace df {
namespace {

constexpr std::string_view kKeys[] = {"gameOpen", "relic", "safeBack", "lose", "gameEnd"};

class HudTextFitTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        font = std::make_unique<test::RealFont>();
        ASSERT_TRUE(font->installed());
    }
    void TearDown() override {
        HudTest::TearDown();  // the scene goes before the font it drew with
        font.reset();
    }

    // Laid out with the text, every wrapped line inside the label's rectangle.
    void ExpectFits(Text& label, const std::string& text, const std::string& what) {
        label.text = text;
        Frames(1);
        const Vec2 size = label.rectTransform().size();
        EXPECT_LE(label.preferredHeight(), size.y) << what << ": \"" << text << "\"";
    }

    std::unique_ptr<test::RealFont> font;
};

TEST_F(HudTextFitTest, EveryDialogueLineFitsItsBubble) {
    DialoguePanel* panel = BuildDialoguePanel(canvas());
    for (GameObject* bubble : {panel->assistantDialogueContainer, panel->commanderDialogueContainer}) {
        bubble->SetActive(true);
        bubble->transform().SetLocalScale(1);
    }
    Text& assistant = *panel->assistantDialogueContainer->GetComponentInChildren<Text>();
    Text& commander = *panel->commanderDialogueContainer->GetComponentInChildren<Text>();
    for (std::string_view language : LanguageManager::languageNames)
        for (std::string_view key : kKeys)
            for (const DialogueGroupSO* variant : LoadDialogueGroups(key))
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
        LanguageManager::currentLanguage = language;
        speed->thisGameSpeedState = GameSpeedManager::GameSpeedState::FourTimes;
        speed->UpdateTimeText();
        Frames(1);
        EXPECT_LE(speed->speedLabel->preferredWidth(), speed->speedLabel->rectTransform().size().x) << language;
    }
}

}  // namespace
}  // namespace df
