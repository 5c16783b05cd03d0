// What the tree offers the bot: every node it could buy now, read through stat handles taken once
// per tree (its nodes and their keys are fixed once the scene is built), and made again only when
// a level or unlock flag of the registry changed (prices follow the levels). The bot looks at
// them on every step it waits.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "progression/DataManager.h"
#include "sim/SimPolicy.h"

namespace df {

class ContainerBase;
class UpgradeTreeManager;

class SimOfferList {
public:
    explicit SimOfferList(std::vector<std::string> skip) : skip_(std::move(skip)) {}
    static ContainerBase* RootOf(ContainerBase* node);  // the root of its branch

    // The nodes on sale that are unlocked, not sold out, not skipped and not given up on, in the
    // tree's order; valid until the next call.
    const std::vector<SimOffer>& Offers(UpgradeTreeManager& tree, bool permanent,
                                        const std::vector<const ContainerBase*>& unreachable);
    // Goes up whenever the offers are made again: the same number, the same offers.
    uint64_t revision() const { return revision_; }

private:
    // One node that is ever for sale, and the stats its state is read from.
    struct Shelf {
        ContainerBase* node = nullptr;
        std::string key;
        DataManager::Stat stat;
        DataManager::Stat soldOutFlag;  // weapon unlocks and one-off flags are sold out once set
        bool soldOutByFlag = false;
        int32_t levelMax = 0;
        DataManager::Stat parentLevel;  // a node opens once its parent has a level ...
        bool parentIsRoot = false;      // ... or at once under a root
        bool hasParent = false;
        DataManager::Stat rootUnlock;  // a branch sells once its weapon is bought
        bool rootIsRoot = false;
        bool onlyInSpace = false;
    };
    void Stock(UpgradeTreeManager& tree);
    bool Open(const Shelf& shelf) const;
    // Every level and unlock flag of the registry, as the offers were last made from.
    struct Registry {
        std::vector<const int32_t*> levels;
        std::vector<const bool*> flags;
        std::vector<int32_t> levelsSeen;
        std::vector<bool> flagsSeen;
        Registry();
        bool Changed();  // since the last call, which takes the values now
    };
    bool Unchanged(const UpgradeTreeManager& tree, bool permanent, const std::vector<const ContainerBase*>& unreachable);

    std::vector<std::string> skip_;
    Ref<UpgradeTreeManager> tree_;
    size_t nodeCount_ = 0;
    std::vector<Shelf> shelves_;
    std::vector<SimOffer> offers_;
    Registry registry_;
    bool permanent_ = false;
    std::vector<const ContainerBase*> unreachable_;
    uint64_t revision_ = 0;
};

}  // namespace df
