/*
 * Plays a conversation one line at a time. Starting one picks a variant and shows its first line;
 * Update then moves on at a click or when the hold time runs out, until no line is left and
 * dialogueOver is raised. dialogueIndex and thisDialogueState carry the progress between these
 * steps. Showing one speaker's bubble hides the other's, and each bubble has one pending
 * switch-off that a new show or hide must cancel first.
 */
#include "text/DialoguePanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "fx/AudioManager.h"
#include "progression/GameState.h"
#include "text/LocalisedLine.h"

namespace df {
namespace {

Text* LineLabelOf(GameObject& container) { return container.GetComponentInChildren<Text>(true); }

bool RoundPlaying() {
    return CurrentGameState::Is(GameState::playing);
}

}  // namespace

// Both bubbles start at scale zero, so the first one shown grows from nothing.
void DialoguePanel::Awake() {
    instance = this;
    for (GameObject* container : {assistantDialogueContainer, commanderDialogueContainer})
        if (container) container->transform().SetLocalScale(0);
}

void DialoguePanel::Update() {
    if (thisDialogueState != DialogueState::talking) return;
    // Real time of each step, so the hold ends on the same tick at every frame rate.
    if (Time::timeScale > 0) lineHeldSeconds_ += Time::unscaledDeltaTime;
    const bool clicked = Input::GetMouseButtonDown(0) && Time::stepCount != startStep_;
    // Only the timer stops at time scale 0; a click still moves the conversation on during a
    // pause.
    if (clicked || lineHeldSeconds_ >= kLineHoldSeconds) NextLineOrOver();
}

void DialoguePanel::NextLineOrOver() {
    if (dialogueIndex < int32_t(currentDialogues.size())) {
        DialogueContinue();
        return;
    }
    // Set before TalkOver, because a subscriber to dialogueOver may start another conversation,
    // and its talking state would be overwritten if this came afterwards.
    thisDialogueState = DialogueState::over;
    TalkOver();
}

// Does not go through TalkOver, which would raise dialogueOver. A conversation begun outside a
// round is left running.
void DialoguePanel::CloseForRoundEnd() {
    if (thisDialogueState != DialogueState::talking || !inRound_) return;
    thisDialogueState = DialogueState::over;
    for (GameObject* container : {assistantDialogueContainer, commanderDialogueContainer})
        if (container) HideContainer(*container);
    dialogueIndex = 0;
}

void DialoguePanel::StartDialoguesWithString(const std::string& _string) {
    const std::vector<const DialogueGroup*> variants = LoadDialogueGroups(_string);
    // Returns before any state changes, so an unknown key leaves a running conversation as it was.
    if (variants.empty()) {
        LogWarningf("no dialogue \"{}\" to play", _string);
        return;
    }
    currentDialoguesTheme = _string;
    currentDialogues = variants[size_t(Random::Range(0, int(variants.size())))]->dialogues;
    // A conversation begins at its own first line, also when it replaces one still on screen.
    dialogueIndex = 0;
    startStep_ = Time::stepCount;
    inRound_ = RoundPlaying();
    DialogueContinue();
    thisDialogueState = DialogueState::talking;
}

void DialoguePanel::StartDialoguesWithString(const std::string& _string, float delayTime) {
    StartCoroutine(StartLater(_string, delayTime));
}

// The key is taken by value so that the coroutine owns it: a reference to the caller's string
// could dangle by the time the wait is over.
Routine DialoguePanel::StartLater(std::string key, float delaySeconds) {
    const bool inRound = RoundPlaying();
    co_await Wait(delaySeconds);
    if (inRound && !RoundPlaying()) co_return;  // asked for by a round that has ended since
    StartDialoguesWithString(key);
}

// Continues with the loaded lines from the current index, drawing no new variant. With none loaded
// nothing is shown, and the next advance ends the conversation.
void DialoguePanel::TalkBegin() {
    thisDialogueState = DialogueState::talking;
    DialogueContinue();
}

void DialoguePanel::DialogueContinue() {
    if (dialogueIndex < 0 || dialogueIndex >= int32_t(currentDialogues.size())) return;
    const dialogue& line = currentDialogues[size_t(dialogueIndex)];
    // The hold restarts for each line, so an early click does not shorten the time of the next
    // one.
    lineHeldSeconds_ = 0;
    CharacterTalk(line.characterName, LocalisedLine(line.content));
    ++dialogueIndex;
}

// Any other name leaves both pointers null: the bubbles stay as they are, but the sound plays and
// the line is used up.
void DialoguePanel::CharacterTalk(const std::string& _characterName, const std::string& _dialogueContent) {
    GameObject* speaker = nullptr;
    GameObject* listener = nullptr;
    if (_characterName == "assistant") {
        speaker = assistantDialogueContainer;
        listener = commanderDialogueContainer;
    } else if (_characterName == "commander") {
        speaker = commanderDialogueContainer;
        listener = assistantDialogueContainer;
    }
    if (speaker) {
        ContainerShowContent(*speaker, _dialogueContent);
        ShowContainer(*speaker);
    }
    if (listener) HideContainer(*listener);
    AudioManager::PlayClip("dialogue");
}

void DialoguePanel::TalkOver() {
    for (GameObject* container : {assistantDialogueContainer, commanderDialogueContainer})
        if (container) HideContainer(*container);
    // Reset before the signal. A subscriber that starts a conversation leaves the index at 1, and
    // resetting it afterwards would show that first line twice.
    dialogueIndex = 0;
    dialogueOver.Raise(currentDialoguesTheme);
}

void DialoguePanel::ContainerShowContent(GameObject& container, const std::string& content) {
    Text* label = LineLabelOf(container);
    if (!label) return;
    // Cleared at once so that the speaker's previous line does not appear in the opening bubble
    // before typing begins.
    label->text.clear();
    Tween::Text(*label, [label](const std::string& typed) { label->text = typed; }, content, kTypeSeconds).Unscaled();
}

void DialoguePanel::ShowContainer(GameObject& container) {
    // A hide still waiting to switch the bubble off would take it away again.
    if (Coroutine& pending = PendingHideOf(container)) StopCoroutine(std::exchange(pending, {}));
    // Switched on before the scale animation, since a hidden bubble was deactivated after
    // shrinking.
    container.SetActive(true);
    Tween::Scale(container.transform(), 1, kBubbleSeconds).Unscaled();
}

void DialoguePanel::HideContainer(GameObject& container) {
    Tween::Scale(container.transform(), 0, kBubbleSeconds).Unscaled();
    Coroutine& pending = PendingHideOf(container);
    // Replaces an earlier pending switch-off, so that the stored handle covers the only one left
    // for this bubble.
    if (pending) StopCoroutine(pending);
    pending = StartCoroutine(DeactivateLater(container));
}

Routine DialoguePanel::DeactivateLater(GameObject& container) {
    co_await Wait(kBubbleSeconds);
    // Forgets the handle first, so a later show does not try to stop a coroutine that has
    // finished.
    PendingHideOf(container) = {};
    container.SetActive(false);
}

// Returns a reference so that callers can replace or clear the stored handle itself. Any object
// other than the assistant's container maps to the commander's handle.
Coroutine& DialoguePanel::PendingHideOf(const GameObject& container) {
    return &container == assistantDialogueContainer ? assistantHide_ : commanderHide_;
}

}  // namespace df
