/*
 * Connects events of the options, wallet, dialogues, upgrade tree, base, waves and report to the
 * objects that react to them, so the announcing classes needn't know their listeners. Most
 * reactions go through a singleton's instance, read when the event fires and skipped when null.
 * The wiring can therefore be done before the listeners exist, and a scene may leave some of them
 * out. Where one event needs several reactions they share a single lambda, whose line order is the
 * order they run in.
 */
#include "scene/Listeners.h"

#include "engine/core/Scene.h"
#include "flow/ChildShip.h"
#include "flow/ConfirmPanel.h"
#include "flow/EndingPanel.h"
#include "flow/GameManager.h"
#include "flow/GameOverPanel.h"
#include "flow/GameSpeedManager.h"
#include "flow/LaunchButton.h"
#include "flow/MainCanvas.h"
#include "flow/RoundKeeper.h"
#include "flow/RunRecorder.h"
#include "flow/SpaceRoot.h"
#include "flow/StarsRoot.h"
#include "flow/TimeManager.h"
#include "fx/BGMPlayer.h"
#include "fx/MainCam.h"
#include "mining/Robot.h"
#include "mining/RobotManager.h"
#include "progression/CoinsManager.h"
#include "progression/GameState.h"
#include "progression/OptionsManager.h"
#include "text/DialoguePanel.h"
#include "text/LanguageManager.h"
#include "text/TextLoader.h"
#include "upgrades/UpgradeTreeManager.h"
#include "upgrades/UpgradePanel.h"
#include "waves/Base.h"
#include "waves/MonsterManager.h"
#include "waves/SettlementPanel.h"
#include "weapons/EnergyShieldController.h"
#include "weapons/GunRangeManager.h"
#include "weapons/WeaponDamageSettlementManager.h"
#include "weapons/WeaponDamageSlider.h"
#include "weapons/WeaponsManager.h"

namespace df {

// The captured pointer serves only to reach the scene, where the text loaders and the music player
// are searched for anew on each event.
void HearOptions(OptionsManager& options) {
    OptionsManager* o = &options;
    options.languageChosen.Subscribe(options, [] { LanguageManager::GetLanguage(); });
    options.languageChanged.Subscribe(options, [o] {
        // The loaders refresh the labels that have a text key. The speed label has none, so it is
        // rewritten separately afterwards.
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

// Wallet changes redraw the upgrade tree, while the delivery events also drive the ships. The
// batch size is handed on unchanged to the child ship.
void HearWallet(CoinsManager& wallet) {
    wallet.walletChanged.Subscribe(wallet, [] {
        if (UpgradeTreeManager::instance) UpgradeTreeManager::instance->UpdateCurrentShowContainers();
    });
    wallet.upgradesReset.Subscribe(wallet, [] {
        if (UpgradeTreeManager::instance) UpgradeTreeManager::instance->ShowAllShowingContainerBase();
    });
    wallet.deliveryBegan.Subscribe(wallet, [] {
        if (UpgradeTreeManager::instance) UpgradeTreeManager::instance->ShowAllUpdateContainerBasesWithDiamondPrice();
    });
    wallet.batchDelivered.Subscribe(wallet, [](int32_t size) {
        if (ChildShip::instance) ChildShip::instance->MoveDiamondToMotherShip(size);
    });
    wallet.diamondsDelivered.Subscribe(wallet, [] {
        if (SpaceRoot::instance) SpaceRoot::instance->ShipReady();
    });
}

// The theme is the name the conversation was started with, such as "gameOpen" in
// StartDialoguesWithString. A theme not listed here ends without any follow-up.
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

void HearUpgradeTree(UpgradeTreeManager& tree) {
    // These two are questions the tree asks, not events: each holds one function, and assigning
    // again replaces it. A missing StarsRoot or GameOverPanel answers false.
    tree.starsStill = [] {
        return StarsRoot::instance && StarsRoot::instance->thisStarState == StarsRoot::starsState::stop;
    };
    // The panel's scale tells whether it shows: 0 means hidden, and any positive value, say 0.1
    // while it is still growing, already counts as shown.
    tree.gameOverShown = [] { return GameOverPanel::instance && GameOverPanel::instance->transform().localScale().x > 0; };
    tree.panelHidden.Subscribe(tree, [] {
        if (GameSpeedManager::instance) GameSpeedManager::instance->GameUnPause();
    });
    tree.purchaseAsked.Subscribe(tree, [](const Question& question) { ConfirmPanel::Ask(question); });
}

void HearBase(Base& base) {
    base.hit.Subscribe(base, [] {
        if (EnergyShieldController::instance) EnergyShieldController::instance->BaseHit();
    });
    base.destroyed.Subscribe(base, [] {
        if (GameManager::instance) GameManager::instance->GameOver();
    });
    // The loss is recorded before the keeper closes the round. RunRecorder is called statically,
    // so the record is made even when there is no RoundKeeper.
    base.lossCounted.Subscribe(base, [] {
        RunRecorder::RoundEnded(RunRecord::Ending::lost);
        if (RoundKeeper::instance) RoundKeeper::instance->RoundOver();  // the kept diamonds still go home
    });
    base.roundBegan.Subscribe(base, [] {
        // The canvas and the game manager enter the round first, then the gun range is updated.
        // The weapons come last, gathered before their data is updated so that the update works on
        // the current set.
        if (MainCanvas::instance) MainCanvas::instance->GameRoundBegin();
        if (GameManager::instance) GameManager::instance->GameRoundBegin();
        if (GunRangeManager::instance) GunRangeManager::instance->UpdateRange();
        if (WeaponsManager::instance) {
            WeaponsManager::instance->GetWeapons();
            WeaponsManager::instance->UpdateWeaponDatas();
        }
    });
    base.roundEnded.Subscribe(base, [] {
        if (MainCanvas::instance) MainCanvas::instance->GameRoundEnd();
    });
}

// Passes the waves' progress to the clock, robots, gun range, launch button and damage bars. Some
// reactions come in pairs: the range hides when a wave is cleaned and returns when one begins, and
// the launch button follows launchOpened and launchClosed.
void HearWaves(MonsterManager& waves) {
    MonsterManager* w = &waves;
    waves.countdownChanged.Subscribe(waves, [](float share) {
        if (TimeManager::instance) TimeManager::instance->UpdateSlider(share);
    });
    waves.waveNumberChanged.Subscribe(waves, [](int32_t number) {
        if (TimeManager::instance) TimeManager::instance->UpdateWaveIndex(number);
    });
    waves.waveCleaned.Subscribe(waves, [] {
        if (RobotManager::instance) RobotManager::instance->SetRobotsReadyTime();
        if (GunRangeManager::instance) GunRangeManager::instance->HideRange();
    });
    waves.launchOpened.Subscribe(waves, [] {
        if (LaunchButton::instance) LaunchButton::instance->ShowButton();
    });
    waves.waveBeginning.Subscribe(waves, [] {
        if (RoundKeeper::instance) RoundKeeper::instance->WaveBeginning();  // the wave about to be played
    });
    waves.waveBegan.Subscribe(waves, [w] {
        if (GunRangeManager::instance) GunRangeManager::instance->ShowRange();
        for (WeaponDamageSlider* slider : w->scene().FindObjectsOfType<WeaponDamageSlider>()) {
            // The total is cleared before the text is updated, or the label would keep showing the
            // last wave's damage.
            slider->damageTotal = 0;
            slider->UpdateDamageText();
        }
        for (Robot* robot : w->scene().FindObjectsOfType<Robot>()) robot->BackToBaseFast();
        // The shared maximum restarts at 1 and not 0, so a bar's share is defined before the first
        // hit: 0 / 1 = 0.
        if (WeaponDamageSettlementManager::instance) WeaponDamageSettlementManager::instance->damageMax = 1;
    });
    waves.launchClosed.Subscribe(waves, [] {
        if (LaunchButton::instance) LaunchButton::instance->HideButton();
    });
}

// The game-over panel waits for the report to close, so after a loss the two follow one another.
void HearReport(SettlementPanel& report) {
    report.closedAfterLoss.Subscribe(report, [] {
        if (GameOverPanel::instance) GameOverPanel::instance->Show();
    });
}

// Subscribed in the name of the robots and not of the base, because the robot manager is what the
// lambdas use.
void HearBaseAsRobots(Base& base, RobotManager& robots) {
    RobotManager* r = &robots;
    base.fieldOn.Subscribe(robots, [r] {
        // The object is switched on before the robots are gathered, and below it is switched off
        // only after they are emptied, so both calls run while it is active.
        r->gameObject().SetActive(true);
        r->GetRobots();
    });
    base.fieldReady.Subscribe(robots, [r] { r->SetRobotsReadyTime(); });
    base.fieldOff.Subscribe(robots, [r] {
        r->EmptyAllRobots();
        r->gameObject().SetActive(false);
    });
}

}  // namespace df
