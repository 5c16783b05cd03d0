// The dialogue player in the game's own bubbles: a line per click, the speaker's bubble shown and
// the other hidden, lines typed in the chosen language on real time, the delayed start, the end
// actions of the conversations, and a conversation started over another one.
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/MainCanvas.h"
#include "scene/HudWidgets.h"
#include "tests/flow/HudFixture.h"
#include "text/DialoguePanel.h"
#include "upgrades/UpgradePanel.h"

namespace df {
namespace {

using DState = DialoguePanel::DialogueState;
using GameState = GameManager::GameState;

constexpr std::string_view kKeys[] = {"gameOpen", "relic", "safeBack", "lose", "gameEnd"};

// Stands in for the relic choice the "relic" conversation opens.
constexpr const char* kRelicChoiceName = "RelicBootyPanel";

class DialoguePanelTest : public test::HudTest {
protected:
    // The base set-up comes first because it provides the canvas. The template is an empty object
    // with a known name, so opening the relic choice leaves something ChildChoices can count.
    void SetUp() override {
        HudTest::SetUp();
        Resources::RegisterTemplate(std::string(MainCanvas::kRelicBootyTemplate),
                                    [] { return GameObject::Create(kRelicChoiceName); });
        panel = BuildDialoguePanel(canvas());
        assistant = panel->assistantDialogueContainer;
        commander = panel->commanderDialogueContainer;
    }
    // Time scale and templates are static: a test that ends paused would freeze the next one.
    void TearDown() override {
        Time::timeScale = 1;
        Resources::ClearTemplates();
        HudTest::TearDown();
    }

    // Gives null for a name that is neither speaker; ExpectLineShown checks for it before using
    // the bubble.
    GameObject* BubbleOf(const std::string& speaker) const {
        return speaker == "assistant" ? assistant : speaker == "commander" ? commander : nullptr;
    }
    // The path is fixed and its result is used unchecked, so renaming an object in the bubble's
    // hierarchy breaks each test that reads a line.
    static Text& LineOf(GameObject* bubble) {
        return *bubble->transform().Find("Bubble/LineArea/Line")->gameObject().GetComponent<Text>();
    }
    // Needs both the active flag and full scale. A bubble in the middle of its animation is
    // neither Shown nor Hidden, so tests let time pass before they ask.
    static bool Shown(GameObject* bubble) {
        return bubble->activeSelf() && bubble->transform().localScale() == Vec3{1, 1, 1};
    }
    static bool Hidden(GameObject* bubble) {
        return !bubble->activeSelf() && bubble->transform().localScale() == Vec3{0, 0, 0};
    }
    // Once the typing and the bubbles' animations are over: the line k is on screen in its bubble.
    void ExpectLineShown(size_t k) {
        // Needs k to be below the number of current lines.
        const dialogue& line = panel->currentDialogues[k];
        GameObject* speaker = BubbleOf(line.characterName);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(speaker, nullptr) << line.characterName;
        EXPECT_TRUE(Shown(speaker)) << "line " << k;
        EXPECT_TRUE(Hidden(speaker == assistant ? commander : assistant)) << "line " << k;
        EXPECT_EQ(LineOf(speaker).text, LanguageManager::GetText(line.content)) << "line " << k;
    }
    // Counts direct children of the canvas. Choices opened earlier are still counted, so a test
    // that plays several conversations compares the count before and after.
    int ChildChoices() {
        int n = 0;
        for (Transform* child : canvas().children()) n += child->gameObject().name == kRelicChoiceName ? 1 : 0;
        return n;
    }
    // Returns at once when nothing is being played. The clicks don't wait for the typing.
    void PlayToTheEnd() {
        while (panel->thisDialogueState == DState::talking) ClickAnywhere();
    }

    // Plain pointers into the fixture's scene; they are valid only as long as that scene is.
    DialoguePanel* panel = nullptr;
    GameObject* assistant = nullptr;
    GameObject* commander = nullptr;
};

TEST_F(DialoguePanelTest, BubblesStartHiddenAndNothingIsPlaying) {
    Frames(1);
    EXPECT_EQ(DialoguePanel::instance, panel);
    EXPECT_TRUE(Hidden(assistant));
    EXPECT_TRUE(Hidden(commander));
    EXPECT_EQ(panel->thisDialogueState, DState::empty);
    EXPECT_EQ(panel->currentDialoguesTheme, "null");
    // A click with no conversation running must not start one.
    ClickAnywhere();
    EXPECT_EQ(panel->thisDialogueState, DState::empty);
}

TEST_F(DialoguePanelTest, EveryConversationPlaysLineByLineInItsSpeakersBubbles) {
    for (std::string_view key : kKeys) {
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(testing::Message() << key << ", seed " << seed);
            // Seeded before each start, so the random draws it makes are repeatable. Four seeds
            // give several draws but don't promise that every variant comes up.
            Random::InitState(seed);
            panel->StartDialoguesWithString(std::string(key));
            ASSERT_EQ(panel->thisDialogueState, DState::talking);
            EXPECT_EQ(panel->currentDialoguesTheme, key);
            const size_t lines = panel->currentDialogues.size();
            ASSERT_GE(lines, 1u);
            for (size_t k = 0; k < lines; ++k) {
                EXPECT_EQ(panel->dialogueIndex, int32_t(k + 1));
                Seconds(DialoguePanel::kTypeSeconds + 0.1f);
                ExpectLineShown(k);
                ClickAnywhere();
            }
            EXPECT_EQ(panel->thisDialogueState, DState::over) << "the click after the last line ends it";
            EXPECT_EQ(panel->dialogueIndex, 0);
            // Time for the hide animation, which has to reach scale 0 before the bubble is
            // switched off.
            Seconds(0.2f);
            EXPECT_TRUE(Hidden(assistant));
            EXPECT_TRUE(Hidden(commander));
        }
    }
}

TEST_F(DialoguePanelTest, AThreeLineConversationNeedsThreeClicksAfterItsFirstLine) {
    panel->StartDialoguesWithString("relic");  // every variant of it has three lines
    ASSERT_EQ(panel->currentDialogues.size(), 3u);
    ClickAnywhere();
    EXPECT_EQ(panel->dialogueIndex, 2);
    ClickAnywhere();
    EXPECT_EQ(panel->dialogueIndex, 3);
    EXPECT_EQ(panel->thisDialogueState, DState::talking);
    ClickAnywhere();
    EXPECT_EQ(panel->thisDialogueState, DState::over);
}

TEST_F(DialoguePanelTest, AClickDoesNotWaitForTheTyping) {
    panel->StartDialoguesWithString("lose");
    Frames(2);
    const std::string first = LineOf(BubbleOf(panel->currentDialogues[0].characterName)).text;
    // Both sizes are in bytes, which still works for Chinese text: a partly typed line is shorter
    // in bytes as well.
    EXPECT_LT(first.size(), LanguageManager::GetText(panel->currentDialogues[0].content).size()) << "still typing";
    ClickAnywhere();
    EXPECT_EQ(panel->dialogueIndex, 2);
}

TEST_F(DialoguePanelTest, TheSameSpeakerKeepsTheBubbleAndRetypesIt) {
    panel->CharacterTalk("commander", "first");
    Seconds(1.2f);
    panel->CharacterTalk("commander", "second line");
    // One frame is enough to begin typing again but not to finish, so the old or the complete text
    // here would mean a wrong start.
    Frames(1);
    EXPECT_TRUE(commander->activeSelf());
    EXPECT_NE(LineOf(commander).text, "second line") << "typed again from the start";
    Seconds(1.2f);
    EXPECT_TRUE(Shown(commander));
    EXPECT_TRUE(Hidden(assistant));
    EXPECT_EQ(LineOf(commander).text, "second line");
}

TEST_F(DialoguePanelTest, AQuickSwitchBackKeepsTheBubbleShown) {
    panel->CharacterTalk("assistant", "one");
    Seconds(0.2f);
    panel->CharacterTalk("commander", "two");
    // This frame lets the hiding of the assistant begin. Showing it again must cancel that, or the
    // end of the old animation would switch off the bubble now speaking.
    Frames(1);
    panel->CharacterTalk("assistant", "three");  // before the hide from "two" switched it off
    Seconds(1.2f);
    EXPECT_TRUE(Shown(assistant));
    EXPECT_TRUE(Hidden(commander));
}

TEST_F(DialoguePanelTest, AnUnknownSpeakerChangesNoBubbleButStillSounds) {
    panel->CharacterTalk("assistant", "hello");
    Seconds(1.2f);
    // Forgets the sound of the first line, so the count below belongs to the unknown speaker
    // alone.
    audio->played.clear();
    panel->CharacterTalk("narrator", "nobody");
    Seconds(1.2f);
    EXPECT_TRUE(Shown(assistant));
    EXPECT_EQ(LineOf(assistant).text, "hello");
    EXPECT_TRUE(Hidden(commander));
    EXPECT_EQ(PlayedCount("dialogue"), 1);
}

TEST_F(DialoguePanelTest, EveryLineSoundsOnce) {
    panel->StartDialoguesWithString("gameEnd");
    PlayToTheEnd();
    // The lines stay in the panel after the conversation is over, so their number can still be
    // read here.
    EXPECT_EQ(PlayedCount("dialogue"), int(panel->currentDialogues.size()));
}

TEST_F(DialoguePanelTest, LinesReadInTheChosenLanguage) {
    // Set before the start, so that the first line is already looked up in this language.
    LanguageManager::currentLanguage = "chineseTraditional";
    panel->StartDialoguesWithString("safeBack");
    Seconds(1.2f);
    const dialogue& line = panel->currentDialogues[0];
    EXPECT_EQ(LineOf(BubbleOf(line.characterName)).text, LanguageManager::GetText(line.content, "chineseTraditional"));
    EXPECT_NE(LineOf(BubbleOf(line.characterName)).text, LanguageManager::GetText(line.content, "english"));
}

TEST_F(DialoguePanelTest, TypingAndBubblesPlayWhilePausedButADelayedStartWaits) {
    Time::timeScale = 0;
    panel->StartDialoguesWithString("lose", 1);
    // At scale 0 these three seconds add nothing to the delay of 1. Afterwards 0.9 is still too
    // little, and 0.9 + 0.2 = 1.1 passes it.
    Seconds(3);
    EXPECT_EQ(panel->thisDialogueState, DState::empty) << "the delay is scaled time";
    Time::timeScale = 1;
    Seconds(0.9f);
    EXPECT_EQ(panel->thisDialogueState, DState::empty);
    Seconds(0.2f);
    ASSERT_EQ(panel->thisDialogueState, DState::talking);

    // Paused only now that the conversation runs: the start needed scaled time, while the typing
    // and the bubble must finish without it.
    Time::timeScale = 0;
    Seconds(DialoguePanel::kTypeSeconds + 0.1f);
    const dialogue& line = panel->currentDialogues[0];
    EXPECT_TRUE(BubbleOf(line.characterName)->transform().localScale() == Vec3(1, 1, 1)) << "scaled on real time";
    EXPECT_EQ(LineOf(BubbleOf(line.characterName)).text, LanguageManager::GetText(line.content)) << "typed on real time";
}

TEST_F(DialoguePanelTest, TheOpeningEndsByShowingTheUpgradeButton) {
    GameObject* button = nullptr;
    {
        Scene::BuildScope build(*scene);  // the panel finds its button when it wakes
        auto* upgrade = Make<UpgradePanel>("UpgradePanel", &canvas());
        button = scene->CreateGameObject("UpgradeButton", &upgrade->transform());
        button->AddComponent<Button>();
        button->SetActive(false);
    }

    panel->StartDialoguesWithString("gameOpen");
    ClickAnywhere();
    // The shipped opening has at least three lines, so a single click can't have ended it.
    EXPECT_FALSE(button->activeSelf()) << "not before the end";
    PlayToTheEnd();
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(DialoguePanelTest, OnlyTheRelicConversationOnTheGroundOpensTheRelicChoice) {
    struct Case {
        std::string_view key;
        GameState state;
        int choices;
    };
    auto* game = Make<GameManager>("GameManager");
    auto* mainCanvas = canvasObject->AddComponent<MainCanvas>();
    ASSERT_EQ(MainCanvas::instance, mainCanvas);
    // The ground includes gameOver as well as playing. The other keys are tried in states of their
    // own to show that the key matters, not just the state.
    for (auto [key, state, choices] :
         {Case{"relic", GameState::playing, 1}, Case{"relic", GameState::gameOver, 1}, Case{"relic", GameState::inSpace, 0},
          Case{"safeBack", GameState::playing, 0}, Case{"lose", GameState::playing, 0},
          Case{"gameEnd", GameState::inSpace, 0}}) {
        // The canvas keeps the choices of earlier cases, so only the difference belongs to this
        // one.
        const int before = ChildChoices();
        game->thisGameState = state;
        panel->StartDialoguesWithString(std::string(key));
        PlayToTheEnd();
        EXPECT_EQ(ChildChoices() - before, choices) << key << " in state " << GameManager::GameStateName(state);
    }
}

// Here the state changes between the request to start and the end. The choice must follow the
// state at the end: going by the state at the start would open it in space.
TEST_F(DialoguePanelTest, TheRelicConversationEndingAfterTheShipLeftOpensNothing) {
    auto* game = Make<GameManager>("GameManager");
    canvasObject->AddComponent<MainCanvas>();
    game->thisGameState = GameState::playing;
    panel->StartDialoguesWithString("relic", 1);
    Frames(60);
    game->thisGameState = GameState::inSpace;  // flown home while it ran
    PlayToTheEnd();
    EXPECT_EQ(ChildChoices(), 0);
}

// Nobody clicks: each line moves on after its hold time of real time, at any game speed, and a pause
// holds it.
TEST_F(DialoguePanelTest, ALineNobodyClicksMovesOnByItselfButNotWhilePaused) {
    panel->StartDialoguesWithString("safeBack");
    const size_t lines = panel->currentDialogues.size();
    Time::timeScale = 4;
    // One second short of the hold in real time. A hold counted in scaled time would have seen
    // four times as much and could already have moved on.
    Seconds(DialoguePanel::kLineHoldSeconds - 1);
    EXPECT_EQ(panel->dialogueIndex, 1) << "still the first line at x4";
    Time::timeScale = 0;
    Seconds(30);
    EXPECT_EQ(panel->dialogueIndex, 1) << "paused";
    Time::timeScale = 1;
    // About one second of the hold was left before the pause, so two seconds finish it. The time
    // spent paused counts neither for nor against the line.
    Seconds(2);
    // A variant with one line would be over by now, which puts the index back to 0.
    EXPECT_EQ(panel->dialogueIndex, lines > 1 ? 2 : 0);
    // One full hold for each line plus a second is more than the remaining lines can need.
    Seconds(DialoguePanel::kLineHoldSeconds * float(lines) + 1);
    EXPECT_EQ(panel->thisDialogueState, DState::over) << "the last line closes it";
    EXPECT_TRUE(Hidden(assistant) && Hidden(commander));
}

// The supply drop's lines from a wave do not hang over later waves: the round's end closes them,
// with no relic choice, and a start still waiting does not begin; other conversations stay.
TEST_F(DialoguePanelTest, TheEndOfARoundClosesItsConversationWithoutItsEndAction) {
    auto* game = Make<GameManager>("GameManager");
    auto* mainCanvas = canvasObject->AddComponent<MainCanvas>();
    game->thisGameState = GameState::playing;
    panel->StartDialoguesWithString("relic");
    Frames(5);
    // A relic conversation that ends normally in this state opens the choice, so finding none
    // below proves that closing skips the end action.
    game->thisGameState = GameState::gameOver;
    mainCanvas->GameRoundEnd();
    Seconds(1);
    EXPECT_EQ(panel->thisDialogueState, DState::over);
    EXPECT_TRUE(Hidden(assistant) && Hidden(commander));
    EXPECT_EQ(ChildChoices(), 0);

    game->thisGameState = GameState::playing;
    panel->StartDialoguesWithString("relic", 1);
    Frames(5);
    game->thisGameState = GameState::inSpace;
    mainCanvas->GameRoundEnd();
    // Longer than the delay of 1, so a start that was still waiting would have shown itself. The
    // state remains over from the conversation closed above.
    Seconds(2);
    EXPECT_EQ(panel->thisDialogueState, DState::over) << "the delayed start was dropped";

    // Started while the state is inSpace, so it does not belong to the round and the same call
    // must leave it talking.
    panel->StartDialoguesWithString("safeBack");  // begun on the mothership
    mainCanvas->GameRoundEnd();
    EXPECT_EQ(panel->thisDialogueState, DState::talking);
}

TEST_F(DialoguePanelTest, AConversationStartedOverAnotherBeginsAtItsOwnFirstLine) {
    auto* game = Make<GameManager>("GameManager");
    canvasObject->AddComponent<MainCanvas>();
    game->thisGameState = GameState::playing;
    panel->StartDialoguesWithString("gameOpen");
    ClickAnywhere();
    ClickAnywhere();
    // The old index must be well past the start: if it were carried over, the three-line relic
    // conversation would have no line left to show.
    ASSERT_EQ(panel->dialogueIndex, 3);

    panel->StartDialoguesWithString("relic");
    EXPECT_EQ(panel->currentDialoguesTheme, "relic");
    EXPECT_EQ(panel->dialogueIndex, 1);
    Seconds(1.2f);
    ExpectLineShown(0);
    ClickAnywhere();
    ClickAnywhere();
    // The index is now 3, with the last line on screen; only the next click ends the conversation.
    EXPECT_EQ(panel->thisDialogueState, DState::talking) << "all three relic lines are played";
    ClickAnywhere();
    EXPECT_EQ(panel->thisDialogueState, DState::over);
    EXPECT_EQ(ChildChoices(), 1) << "the new conversation's end action, once";
}

TEST_F(DialoguePanelTest, AReplacedConversationGetsNoEndAction) {
    auto* game = Make<GameManager>("GameManager");
    canvasObject->AddComponent<MainCanvas>();
    // This state would allow the relic choice, so its absence comes from the replacement alone.
    game->thisGameState = GameState::playing;
    panel->StartDialoguesWithString("relic");
    ClickAnywhere();
    panel->StartDialoguesWithString("safeBack");
    PlayToTheEnd();
    EXPECT_EQ(ChildChoices(), 0);
}

TEST_F(DialoguePanelTest, TheClickThatStartsAConversationDoesNotAlsoAdvanceIt) {
    // Starts a conversation from its own update when the button goes down, before the panel's update.
    struct Starter : Component {
        DialoguePanel* panel = nullptr;
        void Update() override {
            // Checks for talking so that a later click would not start the conversation over
            // again.
            if (Input::GetMouseButtonDown(0) && panel->thisDialogueState != DialoguePanel::DialogueState::talking)
                panel->StartDialoguesWithString("lose");
        }
    };
    // The scene is rebuilt to create the starter ahead of the panel, so its update runs first.
    // Only panel is set again: assistant and commander keep the old scene's values, so the bubble
    // helpers must not be used in this test.
    scene.reset();
    scene = std::make_unique<Scene>();
    canvasObject = scene->CreateGameObject("MainCanvas");
    canvasObject->AddComponent<Canvas>();
    auto* starter = Make<Starter>("Starter");
    panel = BuildDialoguePanel(canvas());
    starter->panel = panel;
    Frames(1);
    ClickAnywhere();
    EXPECT_EQ(panel->thisDialogueState, DState::talking);
    // The index would be 2 if the click that started the conversation also counted as a click on
    // its first line.
    EXPECT_EQ(panel->dialogueIndex, 1);
}

TEST_F(DialoguePanelTest, AKeyWithoutConversationsLogsAndLeavesThePanelAlone) {
    panel->StartDialoguesWithString("gameEnd");
    // Moves to index 2, so that a restart, which would give 1, can be told from a panel left
    // alone.
    ClickAnywhere();
    LogBuffer::Clear();
    panel->StartDialoguesWithString("noSuchConversation");
    EXPECT_TRUE(LogBuffer::Contains("noSuchConversation"));
    EXPECT_EQ(panel->currentDialoguesTheme, "gameEnd");
    EXPECT_EQ(panel->dialogueIndex, 2);
    EXPECT_EQ(panel->thisDialogueState, DState::talking);
}

TEST_F(DialoguePanelTest, TalkBeginShowsTheLineAtTheIndex) {
    panel->StartDialoguesWithString("lose");
    PlayToTheEnd();
    panel->TalkBegin();
    EXPECT_EQ(panel->thisDialogueState, DState::talking);
    EXPECT_EQ(panel->dialogueIndex, 1);
    Seconds(1.2f);
    ExpectLineShown(0);
}

}  // namespace
}  // namespace df
