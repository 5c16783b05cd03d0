/*
 * Turns the chosen speed state into the engine's time scale and into the label and its background.
 * A change sets the state, then calls GetCurrentTimeScale and UpdateTimeText, so that scale and
 * label agree. PauseManager has the last word: while it reports a pause, the scale written here is
 * 0. GamePause changes the scale but not the state, which is how GameUnPause can restore the
 * chosen speed.
 */
#include "flow/GameSpeedManager.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/PauseManager.h"
#include "text/LanguageManager.h"

namespace df {
namespace {

using State = GameSpeedManager::GameSpeedState;

struct StateLook {
    float timeScale;
    const char* suffix;  // the multiplication sign, one space, the digit
};
// Indexed by the value of GameSpeedState, so the order must match the enum: Pause is 3 and finds
// the entry with scale 0.
constexpr std::array<StateLook, 4> kStates{{{1, "× 1"}, {2, "× 2"}, {4, "× 4"}, {0, "× 0"}}};

constexpr float kSlowMotionScale = 0.1f;

// The buttons' shake: it runs on real time so it also plays while paused.
constexpr float kShakeSeconds = 0.15f;
constexpr float kShakeStrength = 60;
constexpr int kShakeVibrato = 60;
constexpr float kShakeRandomness = 60;

// A value outside the table falls back to ×1. A negative one becomes a huge size_t and fails the
// same test.
const StateLook& LookOf(State state) {
    const auto index = size_t(state);
    return index < kStates.size() ? kStates[index] : kStates[0];
}

// One step along pause, ×1, ×2, ×4, stopping at both ends. Pause has the highest enum value but
// the lowest place here, so adding or subtracting 1 would not do.
State Stepped(State state, bool up) {
    switch (state) {
        case State::Normal: return up ? State::Double : State::Pause;
        case State::Double: return up ? State::FourTimes : State::Normal;
        case State::FourTimes: return up ? State::FourTimes : State::Double;
        case State::Pause: return up ? State::Normal : State::Pause;
    }
    return state;
}

// Tab cycles the running speeds and leaves a pause alone.
State TabStepped(State state) {
    switch (state) {
        case State::Normal: return State::Double;
        case State::Double: return State::FourTimes;
        case State::FourTimes: return State::Normal;
        case State::Pause: return State::Pause;
    }
    return state;
}

}  // namespace

std::string GameSpeedManager::speedText() { return LanguageManager::GetText("speed"); }

void GameSpeedManager::Update() {
    // During a PauseManager pause, Tab still changes the state and label but the scale stays 0:
    // from ×1 the label turns to ×2, and the game runs at 2 once released.
    if (!Input::GetKeyDown(Key::Tab)) return;
    thisGameSpeedState = TabStepped(thisGameSpeedState);
    GetCurrentTimeScale();
    UpdateTimeText();
}

void GameSpeedManager::UpdateTimeText() {
    if (speedLabel) speedLabel->text = speedText() + LookOf(thisGameSpeedState).suffix;
    if (bgImage) bgImage->color = BackgroundOf(thisGameSpeedState);
}

void GameSpeedManager::GetCurrentTimeScale() {
    Time::timeScale = PauseManager::Paused() ? 0 : LookOf(thisGameSpeedState).timeScale;
}

void GameSpeedManager::SetSpeedState(State state) {
    thisGameSpeedState = state;
    GetCurrentTimeScale();
    UpdateTimeText();
}

void GameSpeedManager::SpeedDownOrUpButton(bool up) {
    thisGameSpeedState = Stepped(thisGameSpeedState, up);
    GetCurrentTimeScale();
    UpdateTimeText();
    // A press during a running shake would otherwise start the next one from a tilted pose.
    transform().SetRotation(Quat::identity());
    Tween::ShakeRotation(transform(), kShakeSeconds, {kShakeStrength, kShakeStrength, kShakeStrength}, kShakeVibrato,
                         kShakeRandomness, true)
        .Unscaled();
}

void GameSpeedManager::TimeScaleBackToNormal() {
    thisGameSpeedState = State::Normal;
    GetCurrentTimeScale();
}

// Lasts only until the next GetCurrentTimeScale call, which writes the chosen state's scale over
// it.
void GameSpeedManager::GamePause() { Time::timeScale = PauseManager::Paused() ? 0 : kSlowMotionScale; }

// Computed from the state, not from a saved scale: a game at ×2 before the slow motion returns to
// 2, or to 0 if a pause holds by then.
void GameSpeedManager::GameUnPause() { GetCurrentTimeScale(); }

void GameSpeedManager::ShowSpeedChanger() {
    if (speedChanger) speedChanger->SetActive(true);
}

void GameSpeedManager::HideSpeedChanger() {
    if (speedChanger) speedChanger->SetActive(false);
}

Color GameSpeedManager::BackgroundOf(State state) const {
    switch (state) {
        case State::Normal: return normalColor;
        case State::Double: return doubleColor;
        case State::FourTimes: return fourTimesColor;
        case State::Pause: return Color::black();
    }
    return normalColor;
}

}  // namespace df
