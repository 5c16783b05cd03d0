#include "scene/Listeners.h"

#include "engine/core/Scene.h"
#include "flow/ChildShip.h"
#include "flow/ConfirmPanel.h"
#include "flow/EndingPanel.h"
#include "flow/GameOverPanel.h"
#include "flow/GameSpeedManager.h"
#include "flow/MainCanvas.h"
#include "flow/SpaceRoot.h"
#include "flow/StarsRoot.h"
#include "fx/BGMPlayer.h"
#include "fx/MainCam.h"
#include "progression/CoinsManager.h"
#include "progression/GameState.h"
#include "progression/OptionsManager.h"
#include "text/DialoguePanel.h"
#include "text/LanguageManager.h"
#include "text/TextLoader.h"
#include "upgrades/UpdateManager.h"
#include "upgrades/UpgradePanel.h"

namespace df {

void HearOptions(OptionsManager& options) {
    OptionsManager* o = &options;
    options.languageChosen.Subscribe(options, [] { LanguageManager::GetLanguage(); });
    options.languageChanged.Subscribe(options, [o] {
        TextLoader::GetTextOnEveryLoader(o->scene());
        if (GameSpeedManager::instance) GameSpeedManager::instance->UpdateTimeText();
    });
    options.musicToggled.Subscribe(options, [o] {
        if (BGMPlayer* music = o->scene().FindObjectOfType<BGMPlayer>()) music->LoadData();
    });
    options.musicVolumeChanged.Subscribe(options, [o] {
        if (BGMPlayer* music = o->scene().FindObjectOfType<BGMPlayer>()) music->UpdateVolume();
    });
    options.viewRangeChanged.Subscribe(options, [] {
        if (MainCam::instance) MainCam::instance->ChangeViewRange();
    });
}

void HearWallet(CoinsManager& wallet) {
    wallet.walletChanged.Subscribe(wallet, [] {
        if (UpdateManager::instance) UpdateManager::instance->UpdateCurrentShowContainers();
    });
    wallet.upgradesReset.Subscribe(wallet, [] {
        if (UpdateManager::instance) UpdateManager::instance->ShowAllShowingContainerBase();
    });
    wallet.deliveryBegan.Subscribe(wallet, [] {
        if (UpdateManager::instance) UpdateManager::instance->ShowAllUpdateContainerBasesWithDiamondPrice();
    });
    wallet.batchDelivered.Subscribe(wallet, [](int32_t size) {
        if (ChildShip::instance) ChildShip::instance->MoveDiamondToMotherShip(size);
    });
    wallet.diamondsDelivered.Subscribe(wallet, [] {
        if (SpaceRoot::instance) SpaceRoot::instance->ShipReady();
    });
}

void HearDialogues(DialoguePanel& dialogues) {
    dialogues.dialogueOver.Subscribe(dialogues, [](const std::string& theme) {
        if (theme == "gameOpen") {
            if (SpaceRoot::instance) SpaceRoot::instance->OpeningDialogueOverAndActiveStartButton();
            if (UpgradePanel::instance) UpgradePanel::instance->ShowButton();
        } else if (theme == "gameEnd") {
            if (EndingPanel::instance) EndingPanel::instance->Show();
        } else if (theme == "relic") {
            // The player may have flown home while the conversation ran.
            if (CurrentGameState::IsNot(GameState::inSpace)) MainCanvas::SpawnRelicBooty();
        }
    });
}

void HearUpgradeTree(UpdateManager& tree) {
    tree.starsStill = [] {
        return StarsRoot::instance && StarsRoot::instance->thisStarState == StarsRoot::starsState::stop;
    };
    tree.gameOverShown = [] { return GameOverPanel::instance && GameOverPanel::instance->transform().localScale().x > 0; };
    tree.panelHidden.Subscribe(tree, [] {
        if (GameSpeedManager::instance) GameSpeedManager::instance->GameUnPause();
    });
    tree.purchaseAsked.Subscribe(tree, [](const Question& question) { ConfirmPanel::Ask(question); });
}

}  // namespace df
