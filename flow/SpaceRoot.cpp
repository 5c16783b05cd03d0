/*
 * Moves the game between the space view and the battlefield by passing each step on to the
 * managers that carry it out. Start either shows the launch button at once or hands over to the
 * star field, whose stop leads back to OpeningDialogueOverAndActiveStartButton. ShipLaunch brings
 * the space view up again, ShipBack settles the trip, and a click on the child ship skips the
 * flight under way. Each manager is checked for null first, so a scene without one just misses
 * that step.
 */
#include "flow/SpaceRoot.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/ChildShip.h"
#include "flow/GameManager.h"
#include "flow/MainCanvas.h"
#include "flow/RoundKeeper.h"
#include "flow/ShipGoButton.h"
#include "flow/StarsRoot.h"
#include "fx/MainCam.h"
#include "progression/CoinsManager.h"
#include "progression/HistoryManager.h"
#include "relics/RelicManager.h"
#include "text/DialoguePanel.h"
#include "text/TipPanel.h"
#include "upgrades/UpgradeTreeManager.h"
#include "upgrades/UpgradePanel.h"
#include "waves/Base.h"

namespace df {
namespace {

constexpr float kSafeBackDialogueDelay = 1;

// Buttons are scene references that may be unset, so a null object is passed over.
void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void SpaceRoot::Awake() {
    instance = this;
    sprites.clear();
    // Passing true takes in inactive children as well, so Show also switches on sprites that were
    // off when the scene loaded.
    for (SpriteRenderer* sprite : gameObject().GetComponentsInChildren<SpriteRenderer>(true))
        sprites.push_back(&sprite->gameObject());
}

// The opening counts as seen only when its dialogue is over: a game closed during it plays it again.
void SpaceRoot::Start() {
    if (HistoryManager::openingAnimationShowed) {
        startWithAnimation = false;
        OpeningDialogueOverAndActiveStartButton();
        return;
    }
    startWithAnimation = true;
    StartGameOpenAnimation();
}

void SpaceRoot::StartGameOpenAnimation() {
    if (StarsRoot::instance) StarsRoot::instance->StartGameOpenAnimation();
    startWithAnimation = false;
    // The button stays hidden until the opening is over; otherwise the player could launch while
    // the stars are still slowing down.
    SetActive(shipGoButton, false);
    if (UpgradePanel::instance) UpgradePanel::instance->HideButton();
}

void SpaceRoot::OpeningDialogueOverAndActiveStartButton() {
    // Start also comes through here on later runs. The flag is then already set, so nothing is
    // saved again and only the button and the coins are shown.
    if (!HistoryManager::openingAnimationShowed) {
        HistoryManager::openingAnimationShowed = true;
        HistoryManager::SaveData();
    }
    SetActive(shipGoButton, true);
    if (MainCanvas::instance) MainCanvas::instance->ShowCoinManager();
}

void SpaceRoot::Show() {
    for (GameObject* sprite : sprites) SetActive(sprite, true);
    if (ChildShip::instance) ChildShip::instance->EnableCollider();
}

void SpaceRoot::Hide() {
    for (GameObject* sprite : sprites) SetActive(sprite, false);
    if (Base::instance) Base::instance->SwitchOn();
    if (ChildShip::instance) ChildShip::instance->DisableCollider();
}

void SpaceRoot::ShipLaunch() {
    if (RoundKeeper::instance) RoundKeeper::instance->RoundOver();  // the carried diamonds are on their way
    // The reverse of Hide: the base goes off as the space sprites come on.
    if (Base::instance) Base::instance->SwitchOff();
    Show();
    if (ChildShip::instance) ChildShip::instance->ShipLaunch();
    if (GameManager::instance) GameManager::instance->ShipLaunch();
    if (UpgradeTreeManager::instance) UpgradeTreeManager::instance->HidePanel();
}

void SpaceRoot::ShipBack() {
    if (CoinsManager::instance) {
        // Coins end with the trip, while diamonds are carried over to the mothership.
        CoinsManager::instance->LoseAllCoins();
        CoinsManager::instance->MoveDiamondsToMotherShip();
    }
    if (MainCam::instance) {
        MainCam::instance->EndFellowChildShipInSpace();
        MainCam::instance->TurnToShowMotherShipSize();
        MainCam::instance->UpgradeTreeManagerRootBackToNormalScale();
    }
    if (RelicManager::instance) RelicManager::instance->ResetData();
    if (Base::instance) Base::instance->ResetBase();
    if (TipPanel::instance) TipPanel::instance->ShowUpdateWithDiamondTip();
}

void SpaceRoot::ShipReady() {
    if (shipGoButton)
        if (auto* button = shipGoButton->GetComponent<ShipGoButton>()) button->Show();
    if (UpgradeTreeManager::instance) UpgradeTreeManager::instance->ShowAllUpdateContainerBasesWithDiamondPrice();
}

void SpaceRoot::SkipLandingAnimation() {
    if (MainCam::instance) {
        MainCam::instance->SkipToPlantPos();
        MainCam::instance->thisCamState = MainCam::CamState::Normal;
        MainCam::instance->TurnToBattleFieldViewFast();
    }
    if (ChildShip::instance) {
        ChildShip::instance->LandingCompleted();
        ChildShip::instance->SkipLandingAnimation();
    }
}

void SpaceRoot::SkipBackAnimation() {
    // ShipLaunch above makes this same call, so GameManager can receive it twice when a return is
    // skipped.
    if (GameManager::instance) GameManager::instance->ShipLaunch();
    if (ChildShip::instance) ChildShip::instance->SkipBackAnimation();
    if (MainCam::instance) MainCam::instance->SkipToMotherShipPos();
    // Run last, once ship and camera have jumped, so a skipped flight still settles the coins,
    // relics and base.
    ShipBack();
}

void SpaceRoot::ChildShipClick() {
    if (!ChildShip::instance) return;
    // The state is read once, before a skip can change it, so one click skips at most one flight.
    // In other states a click does nothing.
    switch (ChildShip::instance->thisShipState) {
        case ChildShip::ShipState::backToMotherShip:
            SkipBackAnimation();
            if (DialoguePanel::instance)
                DialoguePanel::instance->StartDialoguesWithString("safeBack", kSafeBackDialogueDelay);
            break;
        case ChildShip::ShipState::toPlant: SkipLandingAnimation(); break;
        default: break;
    }
}

void SpaceRoot::MotherShipSetSail() {
    if (StarsRoot::instance) StarsRoot::instance->MotherShipSetSail();
    SetActive(shipGoButton, false);
    // Nothing in this class shows the upgrade button again after the departure.
    SetActive(shipUpgradeButton, false);
}

}  // namespace df
