// A player made of code: looks at the game as the screen shows it (managers, wallet, nodes) and
// acts only through clicks and keys, one action at a time with a short pause after each, as a
// quick player would. It keeps the figures of every run it plays.
#pragma once
#include <memory>
#include <vector>

#include "sim/SimOfferList.h"
#include "sim/SimOptions.h"
#include "sim/SimPolicy.h"
#include "sim/SimRunLog.h"

namespace df {

class ContainerBase;
class GameObject;
class RelicBootyPanel;
class Scene;
class UpgradeTreeManager;

class SimBot {
public:
    SimBot(const SimOptions& options, std::unique_ptr<SimPolicy> policy);

    // Called before every gameplay step: notices what the last step did, then makes at most one
    // press or click.
    void Step(Scene& scene);
    // Notices the ends of runs.
    void Observe();

    bool setSail() const { return setSail_; }
    double setSailSeconds() const { return setSailSeconds_; }  // game time at x1 of the purchase
    bool inRun() const { return inRun_; }
    const std::vector<SimRunRecord>& runs() const { return runs_; }
    const std::vector<SimPurchase>& purchases() const { return purchases_; }
    // Closes a run still going when the simulation stops.
    void EndOpenRun(const char* cause);

private:
    void Act(Scene& scene);
    double PaceNow() const;
    bool ActAnywhere(Scene& scene);
    bool ActInSpace(Scene& scene);
    bool ActInRound(Scene& scene);
    bool Shop(Scene& scene, bool permanent);
    const SimOffer* Choose(UpgradeTreeManager& tree, bool permanent, int32_t money);
    bool ClickNode(Scene& scene, ContainerBase& node);
    bool Click(Scene& scene, GameObject* object);
    void Launch();
    void CloseRound(const char* cause);

    SimOptions options_;
    std::unique_ptr<SimPolicy> policy_;
    SimOfferList offers_;
    struct Chosen {
        uint64_t revision = 0;  // of the offers chosen from
        int32_t money = 0;
        const SimOffer* offer = nullptr;
    } chosen_;
    double nextActionAt_ = 0;   // on PaceNow: the pause after an action
    double pausedSeconds_ = 0;  // real seconds spent paused, when game time stands still
    // A purchase clicked and not yet seen: the node, its price and its level before the click.
    struct Pending {
        ContainerBase* node = nullptr;
        int32_t price = 0;
        int32_t level = 0;
        bool unlocked = false;
        bool permanent = false;
    } pending_;
    void SettlePending();
    ContainerBase* stuckOn_ = nullptr;  // a node the bot has failed to reach
    int stuckTries_ = 0;
    std::vector<const ContainerBase*> unreachable_;  // given up on until the next switch of the tree
    std::vector<const ContainerBase*> warned_;
    std::vector<RelicBootyPanel*> relicPanels_;  // looked for on every step: kept, not made each time
    bool inRun_ = false;
    bool landed_ = false;     // the run's round has begun
    bool roundOpen_ = false;  // ... and has not been settled yet
    const char* launchCause_ = "launchBack";
    int inventoryAtLaunch_ = 0;
    bool setSail_ = false;
    double setSailSeconds_ = 0;
    std::vector<SimRunRecord> runs_;
    std::vector<SimPurchase> purchases_;
};

}  // namespace df
