/*
 * Opens and closes the display around a round and passes button clicks on to the objects that act
 * on them. GameRoundBegin and GameRoundEnd are counterparts, and the launch-back click runs
 * GameRoundEnd itself before sending the ship off. Scene references and other managers are tested
 * before use, so a scene with only some of them still works.
 */
#include "flow/MainCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "flow/GameOverPanel.h"
#include "flow/GameSpeedManager.h"
#include "flow/LaunchButton.h"
#include "flow/OptionPanel.h"
#include "flow/RunRecorder.h"
#include "flow/SpaceRoot.h"
#include "relics/RelicBootyPanel.h"
#include "text/DialoguePanel.h"
#include "waves/SettlementPanel.h"

namespace df {
namespace {

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void MainCanvas::Awake() {
    // Published before the panels are activated, because their own creation steps may run inside
    // those calls.
    instance = this;
    if (gameOverPanel) gameOverPanel->gameObject().SetActive(true);
    SetActive(settlementPanel, true);
    if (optionPanel) optionPanel->gameObject().SetActive(true);
}

// F, a relic choice on demand, is a test shortcut of developer runs.
void MainCanvas::Update() {
    if (Application::developerMode && Input::GetKeyDown(Key::F)) SpawnRelicBooty();
}

void MainCanvas::GameRoundBegin() {
    SetActive(wavePanel, true);
    SetActive(weaponDamageSliderManager, true);
    if (GameSpeedManager::instance) GameSpeedManager::instance->ShowSpeedChanger();
    // TimeScaleBackToNormal at the last round's end reset the speed but not the label, which could
    // still read ×4; this brings it up to date.
    if (gameSpeedPanel)
        if (auto* speed = gameSpeedPanel->GetComponent<GameSpeedManager>()) speed->UpdateTimeText();
}

void MainCanvas::GameRoundEnd() {
    if (GameSpeedManager::instance) GameSpeedManager::instance->TimeScaleBackToNormal();
    SetActive(wavePanel, false);
    SetActive(weaponDamageSliderManager, false);
    if (GameSpeedManager::instance) GameSpeedManager::instance->HideSpeedChanger();
    if (DialoguePanel::instance) DialoguePanel::instance->CloseForRoundEnd();
    // A relic choice still open is of no use once the round is over (relics go at docking).
    for (RelicBootyPanel* choice : scene().FindObjectsOfType<RelicBootyPanel>()) Destroy(&choice->gameObject());
}

void MainCanvas::ShipLaunchButtonClick() {
    // The round is recorded before anything below starts to take it down.
    RunRecorder::RoundEnded(RunRecord::Ending::returned);
    GameRoundEnd();
    if (SpaceRoot::instance) SpaceRoot::instance->ShipLaunch();
    if (LaunchButton::instance) LaunchButton::instance->HideButton();
    if (SettlementPanel::instance) SettlementPanel::instance->ShowSettlement();
}

void MainCanvas::OptionsButtonClick() {
    if (optionPanel) optionPanel->ShowPanel();
}

void MainCanvas::ShowCoinManager() { SetActive(coinsManager, true); }

}  // namespace df
