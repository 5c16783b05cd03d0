/*
 * Keeps a list of the tree nodes the bot can buy and rebuilds it only when something it depends on
 * has changed. Stock reads the slow-changing facts of each node into shelves; Offers then filters
 * the shelves by their current state. Before that, Unchanged compares the registry values, the
 * tree and the arguments with those of the last build, and a full match returns the old list.
 */
#include "sim/SimOfferList.h"

#include <algorithm>

#include "upgrades/ContainerBase.h"
#include "upgrades/UpgradeTreeManager.h"

namespace df {

// Needs a non-null node. A node without a parent is its own root.
ContainerBase* SimOfferList::RootOf(ContainerBase* node) {
    while (node->rootContainerBase) node = node->rootContainerBase;
    return node;
}

void SimOfferList::Stock(UpgradeTreeManager& tree) {
    shelves_.clear();
    for (ContainerBase* node : tree.currentShowContainerBaseList) {
        // Roots only head a branch, so neither they nor the diamond reset get a shelf.
        if (node->isRoot || node->updateDetail == "diamondsReset") continue;
        if (std::find(skip_.begin(), skip_.end(), node->statKey()) != skip_.end()) continue;
        const ContainerBase* root = RootOf(node);
        const ContainerBase* parent = node->rootContainerBase;
        Shelf shelf{.node = node, .key = node->statKey(), .stat = node->stat(), .levelMax = node->levelMax};
        if (node->upgradeTypeString == "weapon") {
            shelf.soldOutFlag = node->weaponRootStat();
            shelf.soldOutByFlag = true;
        } else if (node->updateDetail == "ignoreMonster") {
            shelf.soldOutFlag = node->stat();
            shelf.soldOutByFlag = true;
        }
        shelf.hasParent = parent != nullptr;
        if (parent) {
            shelf.parentIsRoot = parent->isRoot;
            shelf.parentLevel = parent->stat();
        }
        shelf.rootIsRoot = root->isRoot;
        shelf.rootUnlock = root->weaponRootStat();
        shelf.onlyInSpace = node->showOnlyInSpace || root->showOnlyInSpace;
        shelves_.push_back(std::move(shelf));
    }
    tree_ = &tree;
    // Counts the whole list, including nodes left off the shelves, because it is compared with
    // that list's size later.
    nodeCount_ = tree.currentShowContainerBaseList.size();
}

// Unlocked under its parent, its branch's weapon bought, and not sold out.
bool SimOfferList::Open(const Shelf& shelf) const {
    // The weapon condition applies only where the top of the branch is marked as a root.
    if (shelf.rootIsRoot && !shelf.rootUnlock.unlocked()) return false;
    if (!shelf.hasParent || (!shelf.parentIsRoot && shelf.parentLevel.level() <= 0)) return false;
    // Flag nodes have no use for levelMax; the others sell while below it, so level 4 of 5 is open
    // and 5 of 5 is not.
    return shelf.soldOutByFlag ? !shelf.soldOutFlag.unlocked() : shelf.stat.level() < shelf.levelMax;
}

SimOfferList::Registry::Registry() {
    // Keeps pointers to the registry's own fields, so a later check is a plain read without a key
    // lookup. The fields must stay in place as long as this object lives.
    for (std::string_view key : DataManager::StatKeys()) {
        if (const int32_t* level = DataManager::LevelField(key)) levels.push_back(level);
        if (const bool* flag = DataManager::UnlockField(key)) flags.push_back(flag);
    }
    levelsSeen.assign(levels.size(), 0);
    flagsSeen.assign(flags.size(), false);
}

bool SimOfferList::Registry::Changed() {
    bool changed = false;
    // Goes through everything even after a difference is found; stopping early would leave old
    // values behind and report the same change again next time.
    for (size_t i = 0; i < levels.size(); ++i)
        if (*levels[i] != levelsSeen[i]) {
            levelsSeen[i] = *levels[i];
            changed = true;
        }
    for (size_t i = 0; i < flags.size(); ++i)
        if (*flags[i] != flagsSeen[i]) {
            flagsSeen[i] = *flags[i];
            changed = true;
        }
    return changed;
}

bool SimOfferList::Unchanged(const UpgradeTreeManager& tree, bool permanent,
                             const std::vector<const ContainerBase*>& unreachable) {
    const bool registryChanged = registry_.Changed();  // always called, so it keeps the values now
    // A revision of 0 means nothing was built yet, so the first call always builds, even if all
    // registry values are still zero.
    return revision_ > 0 && !registryChanged && tree_.get() == &tree &&
           nodeCount_ == tree.currentShowContainerBaseList.size() && permanent == permanent_ && unreachable == unreachable_;
}

const std::vector<SimOffer>& SimOfferList::Offers(UpgradeTreeManager& tree, bool permanent,
                                                  const std::vector<const ContainerBase*>& unreachable) {
    if (Unchanged(tree, permanent, unreachable)) return offers_;
    // A changed level alone does not need new shelves, since their stat handles read the current
    // values.
    if (tree_.get() != &tree || nodeCount_ != tree.currentShowContainerBaseList.size()) Stock(tree);
    permanent_ = permanent;
    unreachable_ = unreachable;
    ++revision_;
    offers_.clear();
    for (const Shelf& shelf : shelves_) {
        // During a round, nodes sold only in space are held back.
        if (!permanent && shelf.onlyInSpace) continue;
        if (!Open(shelf)) continue;
        if (std::find(unreachable.begin(), unreachable.end(), shelf.node) != unreachable.end()) continue;
        // The offer's key is a view into the shelf's string, so the shelves must not be restocked
        // while offers are in use.
        offers_.push_back({shelf.node, shelf.key, shelf.stat.price(), shelf.stat.level()});
    }
    return offers_;
}

}  // namespace df
