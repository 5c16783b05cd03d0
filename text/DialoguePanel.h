// The dialogue player: plays one scripted variant of a conversation in the speech bubbles of the
// assistant and the commander, a line per click, and runs the conversation's end action. A line
// nobody clicks moves on by itself after a while, and the end of a round closes a
// conversation still running, so no line hangs over later waves.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "text/DialogueGroup.h"

namespace df {

class GameObject;
class Text;

class DialoguePanel : public Component {
public:
    enum class DialogueState : int32_t { empty = 0, talking = 1, over = 2 };

    static inline DialoguePanel* instance = nullptr;

    // Set in the scene: the two bubbles, each with its line label as the first text below it.
    GameObject* assistantDialogueContainer = nullptr;
    GameObject* commanderDialogueContainer = nullptr;

    DialogueState thisDialogueState = DialogueState::empty;
    std::vector<dialogue> currentDialogues;
    int32_t dialogueIndex = 0;  // the next line to show
    std::string currentDialoguesTheme = "null";
    Signal<const std::string&> dialogueOver;  // the theme of the conversation just over; the scene subscribes

    // Bubble animations, on real time so they play while paused.
    static constexpr float kTypeSeconds = 1;
    static constexpr float kBubbleSeconds = 0.1f;
    // Real seconds a line stays up without a click before the next one comes, at any game speed;
    // a pause holds it.
    static constexpr float kLineHoldSeconds = 12;

    void Awake() override;
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void StartDialoguesWithString(const std::string& _string);
    // After delayTime seconds of scaled time: a pause holds it back.
    void StartDialoguesWithString(const std::string& _string, float delayTime);
    void TalkBegin();
    void DialogueContinue();
    void CharacterTalk(const std::string& _characterName, const std::string& _dialogueContent);
    void TalkOver();
    // A round ended: a conversation begun in it and still running closes without its end action.
    void CloseForRoundEnd();

private:
    Routine StartLater(std::string key, float delaySeconds);
    void ContainerShowContent(GameObject& container, const std::string& content);
    void ShowContainer(GameObject& container);
    void HideContainer(GameObject& container);
    Routine DeactivateLater(GameObject& container);
    Coroutine& PendingHideOf(const GameObject& container);
    void NextLineOrOver();

    Coroutine assistantHide_, commanderHide_;
    int64_t startStep_ = -1;  // the click that starts a conversation does not also advance it
    float lineHeldSeconds_ = 0;  // real time the line on screen has been up, pauses left out
    bool inRound_ = false;    // begun while a round was played
};

}  // namespace df
