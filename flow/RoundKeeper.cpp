/*
 * Start reads the saved record, drops it if it no longer matches the saved progress, and otherwise
 * delivers it or offers it in a ConfirmPanel whose two answers lead to Resume and
 * ReturnToMotherShip. During play, RoundBegun, WaveBeginning and RoundOver write a fresh capture
 * of the managers over that record. The quit guard set in Awake leads to AskBeforeQuit, which
 * picks between the live round and the record on disk.
 */
#include "flow/RoundKeeper.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "flow/ConfirmPanel.h"
#include "flow/GameManager.h"
#include "flow/GameSpeedManager.h"
#include "flow/RoundRecord.h"
#include "flow/ShipGoButton.h"
#include "flow/SpaceRoot.h"
#include "flow/TimeManager.h"
#include "progression/CoinsManager.h"
#include "progression/DataManager.h"
#include "progression/HistoryManager.h"
#include "progression/SaveSystem.h"
#include "relics/RelicManager.h"
#include "text/LanguageManager.h"
#include "upgrades/UpgradeTreeManager.h"
#include "waves/Base.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"

namespace df {
namespace {

bool RoundInProgress() {
    return GameManager::instance && GameManager::instance->thisGameState == GameManager::GameState::playing;
}

// The wave label's number of a record.
int32_t ShownWave(const RoundData& round) { return RoundRecord::GlobalWave(round) + 1; }

void SaveRound() { SaveSystem::SaveRoundData(RoundRecord::Capture(false)); }

// A name without a record member gives 0, so such a relic is restored as not held.
int32_t RelicCount(const RoundData& round, std::string_view relicName) {
    for (const RoundRecord::RelicMember& relic : RoundRecord::RelicMembers())
        if (relic.relicName == relicName) return round.*relic.member;
    return 0;
}

}  // namespace

void RoundKeeper::Awake() {
    instance = this;
    // The guard captures nothing and looks up the instance when called, so it holds no pointer to
    // a destroyed keeper.
    Application::quitGuard = [] { return instance && instance->AskBeforeQuit(); };
}

void RoundKeeper::OnDestroy() {
    // A keeper that a newer one has replaced must leave the newer one's instance and guard alone.
    if (instance != this) return;
    instance = nullptr;
    Application::quitGuard = nullptr;
}

// The wallet and the registry have their saved counts by now: this object is built last.
void RoundKeeper::Start() {
    const std::optional<RoundData> kept = SaveSystem::LoadRoundData();
    if (!kept) return;
    // The record holds the inventory count from when it was captured. Captured at 40 with 5
    // carried, it no longer matches once 45 is saved, and delivering it then would pay the 5
    // twice.
    if (kept->diamondsInventoryCount != DataManager::diamondsInventoryCount) {
        Log("the kept round is older than the saved progress, which holds its diamonds; removed it");
        SaveSystem::DeleteRoundData();
        return;
    }
    const RoundData round = RoundRecord::Sanitized(*kept);
    if (!(round == *kept)) Log("round.fun held values out of their ranges; they are brought back into them");
    if (round.shipReturning) {
        Logf("the last round's {} carried diamonds reach the mothership", round.diamondCount);
        ReturnToMotherShip(round);
        return;
    }
    // The coroutine takes the record by value: it outlives Start, so a reference to this local
    // would dangle.
    StartCoroutine(OfferWhenTheOpeningIsOver(round));
}

Routine RoundKeeper::OfferWhenTheOpeningIsOver(RoundData round) {
    co_await WaitUntil([] { return HistoryManager::openingAnimationShowed; });
    Offer(round);
}

void RoundKeeper::Offer(const RoundData& round) {
    // Both answers copy the record, because they run after this call has returned. Cancelling
    // gives up the gold, so Escape may not choose it.
    ConfirmPanel::Ask({.titleKey = "resumeTitle",
                       .text = LanguageManager::FormatText("resumeText", ShownWave(round), round.coinCount,
                                                           round.diamondCount),
                       .confirmKey = "resumeRound",
                       .cancelKey = "returnToMotherShip",
                       .onConfirm = [this, round] { Resume(round); },
                       .onCancel = [this, round] { ReturnToMotherShip(round); },
                       .escapeCancels = false});
}

void RoundKeeper::RoundBegun() {
    // While Resume runs, the managers are only partly restored; a save now would put that mixture
    // over the good record.
    if (!resuming_) SaveRound();
}

void RoundKeeper::WaveBeginning() { SaveRound(); }

void RoundKeeper::RoundOver() { SaveSystem::SaveRoundData(RoundRecord::Capture(true)); }

// The registry first, so the base, the weapons and the robots switch on with the round's levels.
void RoundKeeper::Resume(const RoundData& round) {
    // Stays set until the last manager is restored, which keeps RoundBegun from saving when the
    // landing starts the round.
    resuming_ = true;
    ApplyLevels(round);
    if (CoinsManager* wallet = CoinsManager::instance) {
        wallet->coinCount = round.coinCount;
        wallet->diamondCount = round.diamondCount;
        wallet->UpdateText();
    }
    if (SpaceRoot* space = SpaceRoot::instance) {
        if (space->shipGoButton)
            if (auto* go = space->shipGoButton->GetComponent<ShipGoButton>()) go->HideFast();
        if (UpgradeTreeManager::instance) UpgradeTreeManager::instance->HidePanel();
        space->SkipLandingAnimation();  // lands at once: the base switches on and the round begins
    }
    // Set after the landing, so the record's wave position replaces whatever the round's beginning
    // put there. With no monsters counted alive, the timer gives the player 3 seconds before the
    // wave.
    if (MonsterManager* waves = MonsterManager::instance) {
        waves->waveIndex = round.waveIndex;
        waves->roundIndex = round.roundIndex;
        waves->allMonsterDead = true;
        waves->spawnTimer = kResumeCountdownSeconds;
        if (TimeManager::instance) TimeManager::instance->UpdateWaveIndex(waves->globalWaveNumber());
    }
    if (Base* base = Base::instance) {
        // A saved life of 0 or less means a full base. With lifeMax 100, a saved 40 stays 40, 250
        // becomes 100 and 0 becomes 100.
        base->lifeCurrent = round.lifeCurrent > 0 ? std::min(round.lifeCurrent, base->lifeMax) : base->lifeMax;
        base->UpdateLifeSlider();
    }
    if (RelicManager* relics = RelicManager::instance)
        relics->RestoreRelics([&round](std::string_view relicName) { return RelicCount(round, relicName); });
    // The number is cast to the enum unchecked, so callers must pass a record that went through
    // Sanitized.
    if (GameSpeedManager* speed = GameSpeedManager::instance)
        speed->SetSpeedState(GameSpeedManager::GameSpeedState(round.thisGameSpeedState));
    resuming_ = false;
    SaveRound();
}

// Gold upgrades only ever add to the saved levels, and never past what the tree sells.
void RoundKeeper::ApplyLevels(const RoundData& round) {
    for (const RoundRecord::LevelMember& level : RoundRecord::LevelMembers()) {
        int32_t& live = *DataManager::LevelField(level.key);
        // The record is capped first, then compared with the live level. Live 3, record 7, cap 5
        // gives 5; live 6, record 2 stays 6.
        live = std::max(live, std::min(round.*level.member, DataManager::LevelMax(level.key)));
    }
    // Or-ing can switch an unlock on but never off, so a record that lacks one takes nothing away.
    for (const RoundRecord::FlagMember& flag : RoundRecord::FlagMembers())
        *DataManager::UnlockField(flag.key) |= round.*flag.member;
}

// Like a voluntary return: the gold is gone, the carried diamonds are delivered and saved.
void RoundKeeper::ReturnToMotherShip(const RoundData& round) {
    CoinsManager* wallet = CoinsManager::instance;
    // Without a wallet nothing is delivered, and the record stays on disk for a later start.
    if (!wallet) return;
    // The carried count must be in the wallet before the move, which takes the diamonds from
    // there.
    wallet->diamondCount = round.diamondCount;
    wallet->LoseAllCoins();
    wallet->MoveDiamondsToMotherShip();
}

bool RoundKeeper::AskBeforeQuit() {
    if (!RoundInProgress()) return false;
    if (quitQuestion_) {  // asked to close again while asking: the player means it
        QuitKeepingTheRound();
        return true;
    }
    // A wave counts as under way while a Monster exists in the scene. The question then names the
    // wave of the record on disk, because that is the one a quit would keep; a default record
    // stands in if none loads.
    const bool betweenWaves = !scene().FindObjectOfType<Monster>();
    const RoundData kept = betweenWaves ? RoundRecord::Capture(false) : SaveSystem::LoadRoundData().value_or(RoundData{});
    quitQuestion_ = ConfirmPanel::Ask({.titleKey = "quitRoundTitle",
                                       .text = LanguageManager::FormatText("quitRoundText", ShownWave(kept)),
                                       .confirmKey = "quit",
                                       .onConfirm = [this] { QuitKeepingTheRound(); }});
    return true;
}

// Between waves the round is kept as it stands; during a wave, as it was when the wave began.
void RoundKeeper::QuitKeepingTheRound() {
    // Checked again here instead of relying on what held when the question opened. With a monster
    // alive nothing is written, so the save from the wave's start stays.
    if (RoundInProgress() && !scene().FindObjectOfType<Monster>()) SaveRound();
    Application::Quit();
}

}  // namespace df
