/*
 * Plays the game through simulated clicks and keys and records what each run brought. Each Step
 * first observes the state the game has reached, then acts if the pause since the last action is
 * over. A purchase takes two stages: Shop clicks a node and notes it in pending_, and
 * SettlePending later compares the node with that note to see whether it was bought. Observe
 * carries a run from launch through landing and the round's end to the return, filling the last
 * entry of runs_ on the way.
 */
#include "sim/SimBot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "flow/ChildShip.h"
#include "flow/ConfirmPanel.h"
#include "flow/GameManager.h"
#include "flow/GameOverPanel.h"
#include "flow/GameSpeedManager.h"
#include "flow/LaunchButton.h"
#include "flow/SpaceRoot.h"
#include "flow/StarsRoot.h"
#include "progression/CoinsManager.h"
#include "relics/RelicBootyContainer.h"
#include "relics/RelicBootyPanel.h"
#include "sim/SimInput.h"
#include "text/DialoguePanel.h"
#include "upgrades/ContainerBase.h"
#include "upgrades/UpgradeTreeManager.h"
#include "waves/Base.h"
#include "waves/MonsterManager.h"
#include "waves/SettlementPanel.h"

namespace df {
namespace {

// Game seconds after each action, so the bot decides the same at every speed and frame rate: at x4
// still long enough for the tree's real-time tweens (0.15 s) and its unfolding (four steps of
// 0.05 s) to settle, so the next click lands where the player would see the node.
constexpr double kActionPause = 1.6;
constexpr int kTriesBeforeGivingUp = 25;
constexpr float kShownScale = 0.8f;  // pulsing buttons swing between 0.85 and 1.15

double GameNow() { return double(Time::scaledTicks) / double(kTicksPerSecond); }

// fullScale: what the object grows to (the report stands smaller in space).
bool Shown(const GameObject* object, float fullScale = 1) {
    // The limit grows with the full size: an object that ends at scale 0.5 counts as shown from
    // 0.4 on.
    return object && object->activeInHierarchy() && object->transform().localScale().x >= kShownScale * fullScale;
}

// Searches depth first and returns the first match below the object; the object's own name isn't
// tested.
GameObject* Descendant(GameObject& object, std::string_view name) {
    for (Transform* child : object.transform().children()) {
        if (child->gameObject().name == name) return &child->gameObject();
        if (GameObject* found = Descendant(child->gameObject(), name)) return found;
    }
    return nullptr;
}

// A node of type "weapon" keeps its unlock in the weapon's root stat, the others in their own
// stat. Shop and SettlePending both read it here, so they compare the same flag.
bool UnlockState(const ContainerBase& node) {
    return (node.upgradeTypeString == "weapon" ? node.weaponRootStat() : node.stat()).unlocked();
}

// Speeds between the game's steps round down: 3 runs at Double, and anything below 2 at Normal.
GameSpeedManager::GameSpeedState SpeedFor(int speed) {
    if (speed >= 4) return GameSpeedManager::GameSpeedState::FourTimes;
    if (speed >= 2) return GameSpeedManager::GameSpeedState::Double;
    return GameSpeedManager::GameSpeedState::Normal;
}

}  // namespace

SimBot::SimBot(const SimOptions& options, std::unique_ptr<SimPolicy> policy)
    : options_(options), policy_(std::move(policy)), offers_(options.skip) {}

void SimBot::Step(Scene& scene) {
    // Scaled time stands still in a pause, so this real time is what lets PaceNow reach
    // nextActionAt_ there.
    if (Time::paused()) pausedSeconds_ += Time::unscaledDeltaTime;
    Observe();
    Act(scene);
}

// Game time, and real time while the game stands paused (a panel that pauses still needs a click).
double SimBot::PaceNow() const { return GameNow() + pausedSeconds_; }

// The last purchase is settled before a new action, because another purchase would overwrite
// pending_. The pause starts only if something was done; otherwise the bot looks again on the next
// step, or when a failed node click has asked for.
void SimBot::Act(Scene& scene) {
    if (setSail_ || Time::stepCount < 2 || PaceNow() < nextActionAt_) return;
    SettlePending();
    if (!GameManager::instance) return;
    const bool acted = ActAnywhere(scene) ||
                       (GameManager::instance->thisGameState == GameManager::GameState::inSpace ? ActInSpace(scene)
                                                                                                : ActInRound(scene));
    if (acted) nextActionAt_ = PaceNow() + kActionPause;
}

// Dialogues, relic cards and the end-of-round panels come before anything else, as for a player.
bool SimBot::ActAnywhere(Scene& scene) {
    if (DialoguePanel::instance && DialoguePanel::instance->thisDialogueState == DialoguePanel::DialogueState::talking) {
        SimInput::ClickNowhere(scene);  // nothing else while someone talks, even with no free spot in sight
        return true;
    }
    scene.FindObjectsOfType(relicPanels_);
    for (RelicBootyPanel* panel : relicPanels_) {
        std::vector<RelicBootyContainer*> cards;
        for (const Ref<RelicBootyContainer>& card : panel->relicBootyContainerList)
            if (card) cards.push_back(card.get());
        // Cards still growing aren't clicked; all must be at nearly full size, and an empty list
        // doesn't count as dealt.
        const bool dealt = !cards.empty() && std::all_of(cards.begin(), cards.end(), [](RelicBootyContainer* c) {
            return c->transform().localScale().x >= 0.99f;
        });
        if (!dealt) return false;  // wait for the deal
        std::vector<std::string> names;
        for (RelicBootyContainer* card : cards) names.push_back(card->relicName);
        // The policy's answer is held to the last card: with three cards an answer of 5 becomes 2.
        // The list isn't empty here, so size() - 1 can't wrap around.
        const size_t choice = std::min(policy_->ChooseRelic(names), cards.size() - 1);
        if (!Click(scene, &cards[choice]->gameObject())) return false;
        // The relic is noted only once the click has gone through, and only while a run is open.
        if (inRun_ && !runs_.empty()) runs_.back().relics.push_back(names[choice]);
        return true;
    }
    // The bot only does what it means: a question it raised (setSail) is answered yes.
    if (ConfirmPanel* question = ConfirmPanel::Open())
        return Click(scene, Descendant(question->gameObject(), "confirmButton"));
    if (const SettlementPanel* report = SettlementPanel::instance;
        report && Shown(&report->gameObject(), report->shownScale()))
        return Click(scene, Descendant(SettlementPanel::instance->gameObject(), "closeButton"));
    if (GameOverPanel::instance && Shown(&GameOverPanel::instance->gameObject()))
        return Click(scene, Descendant(GameOverPanel::instance->gameObject(), "researchButton"));
    return false;
}

bool SimBot::ActInSpace(Scene& scene) {
    ChildShip* ship = ChildShip::instance;
    if (!ship || !SpaceRoot::instance) return false;
    using ShipState = ChildShip::ShipState;
    if (ship->thisShipState == ShipState::toPlant || ship->thisShipState == ShipState::backToMotherShip)
        return Click(scene, &ship->gameObject());  // skips the flight
    GameObject* goButton = SpaceRoot::instance->shipGoButton;
    // Launching waits until the ship is with the mother ship, the previous run is closed in the
    // records and the button has grown to its shown size.
    if (ship->thisShipState != ShipState::withMotherShip || inRun_ || !Shown(goButton)) return false;
    // Shopping goes before launching, so the permanent tree is offered first on every visit and
    // the ship leaves once Shop has nothing to do.
    if (Shop(scene, true)) return true;
    if (Click(scene, goButton)) return true;
    if (UpgradeTreeManager::instance && UpgradeTreeManager::instance->thisUpgradeTreeManagerEnum == UpgradeTreeManager::UpgradeTreeManagerEnum::Show) {
        SimInput::PressKey(Key::Space);  // the tree may cover the button
        return true;
    }
    return false;
}

bool SimBot::ActInRound(Scene& scene) {
    if (GameManager::instance->thisGameState != GameManager::GameState::playing) return false;
    if (auto* speed = GameSpeedManager::instance) {
        const auto wanted = SpeedFor(options_.speed);
        // One Tab press is made per action and the state is read again after the pause, until it
        // matches. A paused game is left alone.
        if (speed->thisGameSpeedState != wanted && speed->thisGameSpeedState != GameSpeedManager::GameSpeedState::Pause) {
            SimInput::PressKey(Key::Tab);
            return true;
        }
    }
    if (LaunchButton::instance && LaunchButton::instance->scaling && roundOpen_ && MonsterManager::instance && Base::instance) {
        const Base& base = *Base::instance;
        // With a life share of 0.3 and lifeMax 200, the base counts as hurt below 60. The lifeMax
        // test keeps a base without life set from counting.
        const bool hurt = base.lifeMax > 0 && base.lifeCurrent < options_.returnLifeShare * base.lifeMax;
        const auto& begun = MonsterManager::instance->waveDataSettlementList;
        // Only entries with a monsterLevel are counted as waves begun, not the length of the list.
        const auto waves = std::count_if(begun.begin(), begun.end(), [](const auto& w) { return w.monsterLevel != nullptr; });
        const bool enough = options_.returnAfterWaves > 0 && waves >= options_.returnAfterWaves;
        if ((hurt || enough) && Click(scene, &LaunchButton::instance->gameObject())) {
            // Kept for Observe, which passes it to CloseRound once the game is in space. If both
            // reasons hold, the hurt base is the one recorded.
            launchCause_ = hurt ? "launchBack" : "waveCount";
            return true;
        }
    }
    return Shop(scene, false);
}

bool SimBot::Shop(Scene& scene, bool permanent) {
    UpgradeTreeManager* tree = UpgradeTreeManager::instance;
    CoinsManager* wallet = CoinsManager::instance;
    if (!tree || !wallet) return false;
    // The tree shows either permanent or round upgrades; while it is on the other kind, prices and
    // wallet wouldn't match.
    if ((tree->thisUpdateType == UpgradeTreeManager::UpdateType::permanent) != permanent) return false;
    const int32_t money = permanent ? wallet->motherShipDiamondCount : wallet->coinCount;
    const SimOffer* choice = Choose(*tree, permanent, money);
    if (!choice) return false;
    // Reaching a node can take several actions: open the tree, click its root, click the node.
    // Each returns after one input, and the next call resumes from the state the tree is then in.
    if (tree->thisUpgradeTreeManagerEnum == UpgradeTreeManager::UpgradeTreeManagerEnum::Hide) {
        SimInput::PressKey(Key::Space);
        return true;
    }
    ContainerBase* node = choice->node;
    if (ContainerBase* root = SimOfferList::RootOf(node); tree->currentRootContainerBase != root)
        return ClickNode(scene, *root);
    if (!ClickNode(scene, *node)) return false;
    // This is the state SettlePending compares against. It is stored only after a click that went
    // through, so a missed click leaves no purchase to wait for.
    pending_ = {node, choice->price, node->levelCurrent(), UnlockState(*node), permanent};
    return true;
}

// A policy chooses from the offers and the money alone: the same again, the same choice.
const SimOffer* SimBot::Choose(UpgradeTreeManager& tree, bool permanent, int32_t money) {
    const std::vector<SimOffer>& offers = offers_.Offers(tree, permanent, unreachable_);
    // The policy is asked again only when the offers or the money have changed. The kept offer is
    // a pointer, so it is reused only under the revision it was chosen from.
    if (chosen_.revision != offers_.revision() || chosen_.money != money)
        chosen_ = {offers_.revision(), money, policy_->Choose(offers, permanent, money)};
    return chosen_.offer;
}

bool SimBot::ClickNode(Scene& scene, ContainerBase& node) {
    if (Click(scene, &node.gameObject())) {
        stuckOn_ = nullptr;
        stuckTries_ = 0;
        return true;
    }
    // Failures count only in a row on one node; turning to another starts again from zero.
    if (stuckOn_ != &node) stuckTries_ = 0;
    stuckOn_ = &node;
    if (++stuckTries_ >= kTriesBeforeGivingUp) {
        // unreachable_ is emptied at launch and at the round's end, so a node can be given up on
        // repeatedly; warned_ is kept, so the log names it once.
        if (std::find(warned_.begin(), warned_.end(), &node) == warned_.end()) {
            LogWarningf("sim: the node {} cannot be clicked; the bot leaves it for now", node.updateValueName());
            warned_.push_back(&node);
        }
        unreachable_.push_back(&node);
        stuckOn_ = nullptr;
        stuckTries_ = 0;
    }
    // A quarter of the pause is 0.4 s, so 25 failed tries take about 10 s. Act sets the full pause
    // only after a real action, which leaves this shorter one standing when nothing else is done.
    nextActionAt_ = PaceNow() + kActionPause / 4;  // look again shortly
    return false;
}

bool SimBot::Click(Scene& scene, GameObject* object) { return object && SimInput::Click(scene, *object); }

void SimBot::SettlePending() {
    // While a question is open the note stays in place, so the purchase is judged after the
    // answer.
    if (!pending_.node || ConfirmPanel::Open()) return;  // a purchase asked first waits for the answer
    ContainerBase& node = *pending_.node;
    // A purchase shows as a higher level or as a changed unlock, since an unlock may leave the
    // level as it was. If neither changed, the click bought nothing and the note is dropped below
    // without a record.
    const bool bought = node.levelCurrent() > pending_.level || UnlockState(node) != pending_.unlocked;
    // Purchases before the first launch are filed under run 0. An unlock that leaves the level at
    // 0 is recorded as level 1.
    if (bought)
        purchases_.push_back({runs_.empty() ? 0 : runs_.back().run, node.updateValueName(), std::max(node.levelCurrent(), 1),
                              pending_.price, pending_.permanent, GameNow()});
    if (bought && !runs_.empty()) {
        SimRunRecord& run = runs_.back();
        if (pending_.permanent) {
            ++run.upgradesWithDiamonds;
        } else {
            ++run.upgradesWithGold;
            // Only round upgrades add to goldSpent; permanent ones are paid in diamonds and only
            // counted.
            run.goldSpent += pending_.price;
        }
    }
    if (bought && node.updateDetail == "setSail") {
        setSail_ = true;
        setSailSeconds_ = GameNow();
    }
    pending_ = {};
}

// Opens a record numbered from 1 and resets the round flags, which Observe raises again on
// landing. The cause goes back to its default so that one from the last run can't carry over.
void SimBot::Launch() {
    SimRunRecord run;
    run.run = int(runs_.size()) + 1;
    run.startSeconds = GameNow();
    runs_.push_back(run);
    inRun_ = true;
    landed_ = roundOpen_ = false;
    launchCause_ = "launchBack";
    // The stock at launch is the baseline: with 40 now and 55 on return, the run delivered 15.
    inventoryAtLaunch_ = CoinsManager::instance ? CoinsManager::instance->diamondsInventoryCount : 0;
    unreachable_.clear();
}

// Needs an entry in runs_, which holds because roundOpen_ is raised only inside a run. Clearing
// roundOpen_ first means a round is settled once, and its wave figures are added once.
void SimBot::CloseRound(const char* cause) {
    roundOpen_ = false;
    SimRunRecord& run = runs_.back();
    run.end = cause;
    const MonsterManager* waves = MonsterManager::instance;
    // Without a MonsterManager the record keeps its cause, but its wave figures stay at their
    // defaults.
    if (!waves) return;
    run.wavesReached = waves->globalWaveNumber();
    run.cycle = waves->roundIndex;
    for (const WaveDataSettlement& wave : waves->waveDataSettlementList) {
        run.goldEarned += wave.goldFromMonster + wave.goldFromMine;
        run.diamondsMined += wave.diamondFromMine;
    }
    unreachable_.clear();
}

void SimBot::Observe() {
    if (!GameManager::instance || !ChildShip::instance) return;
    const ChildShip& ship = *ChildShip::instance;
    const GameManager::GameState state = GameManager::instance->thisGameState;
    if (StarsRoot::instance && (StarsRoot::instance->thisStarState == StarsRoot::starsState::setSail ||
                                StarsRoot::instance->thisStarState == StarsRoot::starsState::sailAway) &&
        !setSail_) {
        // SettlePending sets setSail_ itself when it recognises the purchase. The test after it
        // covers the case where it doesn't, so the stars' state alone is enough to end the game
        // with a time.
        SettlePending();  // the purchase that set sail, before the simulation stops
        if (!setSail_) {
            setSail_ = true;
            setSailSeconds_ = GameNow();
        }
    }
    if (!inRun_) {
        // The ship's flight to the planet is what opens a run, whatever started it; nothing else
        // is watched until then.
        if (ship.thisShipState == ChildShip::ShipState::toPlant) Launch();
        return;
    }
    if (!landed_ && state == GameManager::GameState::playing) landed_ = roundOpen_ = true;
    // The order matters: a defeat closes the round first, so reaching space later can't replace
    // "baseDestroyed" with the launch cause.
    if (roundOpen_ && state == GameManager::GameState::gameOver) CloseRound("baseDestroyed");
    if (roundOpen_ && state == GameManager::GameState::inSpace) CloseRound(launchCause_);
    // A settled round doesn't yet end the run. It stays open until the ship is back and the go
    // button is shown, so gameSeconds includes the return and the diamonds are counted after it.
    if (landed_ && !roundOpen_ && ship.thisShipState == ChildShip::ShipState::withMotherShip && SpaceRoot::instance &&
        Shown(SpaceRoot::instance->shipGoButton)) {
        SimRunRecord& run = runs_.back();
        run.gameSeconds = GameNow() - run.startSeconds;
        if (CoinsManager::instance) run.diamondsDelivered = CoinsManager::instance->diamondsInventoryCount - inventoryAtLaunch_;
        inRun_ = false;
    }
}

// Does nothing between runs. A round still open is settled with the given cause; a run already on
// its way back keeps the cause it has. Delivered diamonds aren't filled in, as the ship hasn't
// finished its return.
void SimBot::EndOpenRun(const char* cause) {
    if (!inRun_) return;
    if (roundOpen_) CloseRound(cause);
    runs_.back().gameSeconds = GameNow() - runs_.back().startSeconds;
    inRun_ = false;
}

}  // namespace df
