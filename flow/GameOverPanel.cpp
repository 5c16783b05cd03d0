/*
 * Shows and hides the panel by its scale, tweened on real time, so a stopped or slowed game does
 * not hold it up. Awake collapses it at once, and the research button closes it while starting the
 * trip home, the clearing of monsters and the "lose" dialogue.
 */
#include "flow/GameOverPanel.h"

#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tween.h"
#include "flow/GameManager.h"
#include "text/DialoguePanel.h"
#include "waves/MonsterManager.h"

namespace df {

void GameOverPanel::Awake() {
    instance = this;
    HideFast();
}

// On real time: the open panel pauses the battle.
void GameOverPanel::Show() { Tween::Scale(transform(), 1.0f, kScaleSeconds).Unscaled(); }

void GameOverPanel::Hide() { Tween::Scale(transform(), 0.0f, kScaleSeconds).Unscaled(); }

void GameOverPanel::HideFast() { transform().SetLocalScale(0); }

void GameOverPanel::ResearchButtonClick() {
    if (GameManager::instance) GameManager::instance->BackToMotherShipButtonClick();
    Hide();
    // A static call, so it needs no check for a living MonsterManager.
    MonsterManager::DestroyAliveMonsters();
    if (DialoguePanel::instance) DialoguePanel::instance->StartDialoguesWithString("lose", kLoseDialogueDelay);
}

void GameOverPanel::QuitButtonClick() { Application::RequestQuit(); }

}  // namespace df
