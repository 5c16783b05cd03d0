#include "flow/PauseManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "flow/GameManager.h"
#include "flow/GameSpeedManager.h"
#include "flow/MainCanvas.h"
#include "flow/ModalPanel.h"

namespace df {
namespace {

using Speed = GameSpeedManager::GameSpeedState;

// Nothing fights in space: a panel there lets the voyage (and the ship the player may click) go on.
bool OnThePlanet() {
    return GameManager::instance && GameManager::instance->thisGameState != GameManager::GameState::inSpace;
}

// Typed text goes to the field, not to the game's keys.
bool Typing() {
    const auto* field = dynamic_cast<const InputField*>(EventSystem::selected());
    return field && field->isFocused();
}

}  // namespace

void PauseManager::Awake() { instance = this; }

void PauseManager::Start() {
    if (banner) banner->SetActive(false);
    Apply();
}

void PauseManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    Time::timeScale = 1;  // nothing is left to hold it
}

bool PauseManager::Paused() { return instance && (instance->playerPaused || instance->heldByPanel_); }

bool PauseManager::PlayerPauseShown() const {
    return playerPaused ||
           (GameSpeedManager::instance && GameSpeedManager::instance->thisGameSpeedState == Speed::Pause);
}

// Keys, focus, panels, banner, then the time scale, which counts from the next step.
void PauseManager::Update() {
    TrackPanels();
    if (!Typing()) {
        if (Input::GetKeyDown(Key::P) || Input::GetKeyDown(Key::Pause)) TogglePause();
        if (Input::GetKeyDown(Key::Escape)) EscapePressed();
    }
    if (hadFocus_ && !Application::hasFocus) playerPaused = true;  // the game waits for the player's return
    hadFocus_ = Application::hasFocus;
    heldByPanel_ = OnThePlanet() && PanelsHoldPause();
    if (banner) banner->SetActive(PlayerPauseShown());
    if (Paused() != applied_) Apply();
}

// x0 is left towards the speed it came from, as the faster button does.
void PauseManager::TogglePause() {
    GameSpeedManager* speed = GameSpeedManager::instance;
    if (speed && speed->thisGameSpeedState == Speed::Pause) {
        playerPaused = false;
        speed->SetSpeedState(Speed::Normal);
    } else {
        playerPaused = !playerPaused;
    }
    Apply();
}

void PauseManager::EscapePressed() {
    if (ModalPanel* top = TopmostOpenPanel()) {
        if (top->close) top->close();
        return;
    }
    if (MainCanvas::instance) MainCanvas::instance->OptionsButtonClick();
}

ModalPanel* PauseManager::TopmostOpenPanel() const {
    ModalPanel* top = nullptr;
    for (ModalPanel* panel : panels_)
        if (panel->IsOpen() && (!top || panel->openedOrder > top->openedOrder)) top = panel;
    return top;
}

void PauseManager::TrackPanels() {
    scene().FindObjectsOfType(panels_);
    for (ModalPanel* panel : panels_) {
        const bool open = panel->IsOpen();
        if (open && !panel->wasOpen) panel->openedOrder = ++openings_;
        panel->wasOpen = open;
    }
}

bool PauseManager::PanelsHoldPause() const {
    for (const ModalPanel* panel : panels_)
        if (panel->IsOpen()) return true;
    return false;
}

void PauseManager::Apply() {
    applied_ = Paused();
    if (GameSpeedManager::instance)
        GameSpeedManager::instance->GetCurrentTimeScale();
    else
        Time::timeScale = applied_ ? 0 : 1;
}

}  // namespace df
