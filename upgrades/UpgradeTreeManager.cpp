/*
 * Runs the upgrade tree: opening and closing it, laying out its roots, unfolding the chosen
 * branch, and buying nodes with gold in temporary mode or diamonds in permanent mode. Nearly every
 * change ends in ShowAllShowingContainerBase, which places the offered roots, folds the other
 * branches and restarts the unfolding coroutine. thisUpdateType decides both the currency and
 * which roots are offered, so it must be set before a refresh. The Show or Hide state flips at
 * once, while the scale follows in a tween.
 */
#include "upgrades/UpgradeTreeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "fx/AudioManager.h"
#include "fx/MainCam.h"
#include "progression/CoinsManager.h"
#include "progression/DataManager.h"
#include "progression/GameState.h"
#include "progression/SaturatingMath.h"
#include "text/LanguageManager.h"
#include "upgrades/ContainerBase.h"
#include "upgrades/UpgradePanel.h"
#include "waves/SettlementPanel.h"

namespace df {
namespace {

void RefreshUpgradeButton() {
    if (UpgradePanel::instance) UpgradePanel::instance->UpdateButtonState();
}

bool OnThePlanet() {
    return CurrentGameState::IsNot(GameState::inSpace);
}

}  // namespace

void UpgradeTreeManager::Awake() {
    instance = this;
    DataManager::LoadData();
}

void UpgradeTreeManager::Start() {
    // The tree starts closed without a tween or a sound.
    HideFast();
    currentRootContainerBase = StartRoot();
}

ContainerBase* UpgradeTreeManager::StartRoot() const {
    // The index is valid only if the list is longer than it. A shorter list falls back to its last
    // root and an empty one to null, which is why users of currentRootContainerBase check it.
    if (rootContainerBaseList.size() > kStartRootIndex) return rootContainerBaseList[kStartRootIndex];
    LogWarningf("the upgrade tree has {} roots and needs at least {}", rootContainerBaseList.size(),
                kStartRootIndex + 1);
    return rootContainerBaseList.empty() ? nullptr : rootContainerBaseList.back();
}

namespace {
template <typename Panel>
bool Up(const Panel* panel) {
    // These panels hide at scale 0, so one still growing or shrinking already counts as up.
    return panel && panel->transform().localScale().x > 0;
}
// The lost round's panel and the round report own the screen: the tree must not open under them.
bool PanelOverTree(const std::function<bool()>& gameOverShown) {
    return (gameOverShown && gameOverShown()) || Up(SettlementPanel::instance);
}
}  // namespace

void UpgradeTreeManager::Update() {
    // Until starsStill is set and returns true, neither the keys nor the wobble work.
    if (!starsStill || !starsStill() || !CoinsManager::instance) return;
    // A panel over the tree blocks closing by key as well as opening.
    if ((Input::GetKeyDown(Key::Space) || Input::GetMouseButtonDown(1)) && !PanelOverTree(gameOverShown))
        ShowOrHideButtonClick();
    if (currentRootContainerBase)
        currentRootContainerBase->transform().SetLocalEulerAngles(
            {0, 0, kWobbleDegrees * std::cos(kWobbleSpeed * Time::time())});
}

// --- the panel -----------------------------------------------------------------------------------

void UpgradeTreeManager::HideFast() {
    transform().SetLocalScale(0);
    thisUpgradeTreeManagerEnum = UpgradeTreeManagerEnum::Hide;
}

void UpgradeTreeManager::Show() {
    // Unscaled time lets the tree open even while game time is stopped.
    Tween::Scale(transform(), 1, kPanelSeconds).Unscaled();
    AudioManager::PlayClip("showUpgrade");
}

void UpgradeTreeManager::Hide() {
    Tween::Scale(transform(), 0, kPanelSeconds).Unscaled();
    AudioManager::PlayClip("hideUpgrade");
}

void UpgradeTreeManager::FrameCamera() const {
    if (!MainCam::instance) return;
    if (OnThePlanet())
        MainCam::instance->ShowBattleField();
    else
        MainCam::instance->TurnToShowMotherShipSize();
}

void UpgradeTreeManager::ShowPanel() {
    thisUpgradeTreeManagerEnum = UpgradeTreeManagerEnum::Show;
    FrameCamera();
    Show();
    ShowAllShowingContainerBase();
    RefreshUpgradeButton();
}

// Unlike closing through the toggle, this raises panelHidden and leaves the camera alone.
void UpgradeTreeManager::HidePanel() {
    thisUpgradeTreeManagerEnum = UpgradeTreeManagerEnum::Hide;
    Hide();
    panelHidden.Raise();
    RefreshUpgradeButton();
}

void UpgradeTreeManager::ShowOrHideButtonClick() {
    // Decided by the state, not by the scale, so a click halfway through the tween already counts
    // as the opposite request.
    if (thisUpgradeTreeManagerEnum == UpgradeTreeManagerEnum::Hide) {
        thisUpgradeTreeManagerEnum = UpgradeTreeManagerEnum::Show;
        FrameCamera();
        Show();
        ShowAllShowingContainerBase();
    } else {
        thisUpgradeTreeManagerEnum = UpgradeTreeManagerEnum::Hide;
        Hide();
        // In space the camera keeps its framing when the tree closes.
        if (OnThePlanet() && MainCam::instance) MainCam::instance->ShowBattleField();
    }
    RefreshUpgradeButton();
}

// --- layout --------------------------------------------------------------------------------------

Vec3 UpgradeTreeManager::LayoutOrigin() const {
    return thisUpdateType == UpdateType::permanent ? leftTopSpaceOriginalPos : leftTopOriginalPos;
}

void UpgradeTreeManager::ShowAllShowingContainerBase() {
    ShowAllAvailableRootContainerBase();
    // An earlier unfolding may still be waiting between depths; left running, it would go on
    // showing nodes of a branch that has just been folded.
    StopAllCoroutines();
    if (currentRootContainerBase) StartCoroutine(ShowAllChildrenContainers(currentRootContainerBase));
}

void UpgradeTreeManager::ShowAllAvailableRootContainerBase() {
    const Vec3 origin = LayoutOrigin();
    const bool permanent = thisUpdateType == UpdateType::permanent;
    availableRootContainerBaseList.clear();
    for (ContainerBase* root : rootContainerBaseList) {
        // Space-only roots are offered in permanent mode alone. A root that is not offered is
        // folded with its branch.
        if (root->weaponAvailable() && (permanent || !root->showOnlyInSpace))
            availableRootContainerBaseList.push_back(root);
        else
            HideAllChildrenContainerBase(root);
    }
    // The column depends only on which roots are offered, never on the chosen one, so a root does
    // not move under the pointer that chose it.
    const size_t count = availableRootContainerBaseList.size();
    // Roots move closer once they no longer fit: in a column 6 high with kRootSpacing 2, three
    // stand 2 apart and seven 1 apart. A single root needs no spacing, and the test keeps the
    // divisor above zero.
    const float spacing = count > 1 ? std::min(kRootSpacing, (rootColumnTop - rootColumnBottom) / float(count - 1)) : 0;
    for (size_t b = 0; b < count; ++b) {
        ContainerBase* root = availableRootContainerBaseList[b];
        root->ThisRootContainerGetPos({origin.x, rootColumnTop - spacing * float(b), 0});
        // The chosen root keeps its wobble, and its branch is left for the coroutine to show.
        if (root == currentRootContainerBase) continue;
        HideAllChildrenContainerBase(root);
        root->transform().SetLocalRotation(Quat::identity());  // its wobble ended when it stopped being chosen
    }
}

Routine UpgradeTreeManager::ShowAllChildrenContainers(ContainerBase* root) {
    root->ShowContainer();
    std::vector<ContainerBase*> level{root}, next, byHeight;
    // Counts on across parents and depths: if the first depth uses rows 0 to 2, the second starts
    // at 3.
    int32_t row = 0;
    for (int depth = 1; depth <= kUnfoldDepth; ++depth) {
        next.clear();
        for (ContainerBase* node : level) {
            const auto& children = node->childrenContainerBaseList;
            next.insert(next.end(), children.begin(), children.end());
            byHeight = children;
            // Sorts a copy, highest first, so rows are handed out from top to bottom among one
            // parent's children while the node's own list keeps its order.
            std::sort(byHeight.begin(), byHeight.end(),
                      [](const ContainerBase* x, const ContainerBase* y) { return x->posY > y->posY; });
            for (ContainerBase* child : byHeight) child->ShowContainer(1, row++);
        }
        level.swap(next);
        // Real time, so the branch also unfolds while the game is paused.
        co_await WaitRealtime(kUnfoldStepSeconds);
    }
}

void UpgradeTreeManager::HideAllChildrenContainerBase(ContainerBase* node) {
    node->HideContainer();
    std::vector<ContainerBase*> level{node}, next;
    // Goes as deep as the unfolding does, so whatever that could have shown is folded, here
    // without waiting between depths.
    for (int depth = 1; depth <= kUnfoldDepth; ++depth) {
        next.clear();
        for (ContainerBase* parent : level)
            for (ContainerBase* child : parent->childrenContainerBaseList) {
                child->HideContainer();
                next.push_back(child);
            }
        level.swap(next);
    }
}

// --- choosing and buying -------------------------------------------------------------------------

void UpgradeTreeManager::ChooseUpdateContainer(ContainerBase* node) {
    // Choosing a sold-out node does nothing, not even a refresh.
    if (node->soldOut) return;
    if (node->isRoot) {
        currentRootContainerBase = node;
        AudioManager::PlayClip("rootContainer");
    } else {
        BuyUpdateContainer(node);
    }
    // Runs after a refused purchase too, and while a confirmation is still open.
    ShowAllShowingContainerBase();
}

void UpgradeTreeManager::BuyUpdateContainer(ContainerBase* node) {
    int32_t price = 0;
    // Sets price even when it returns false.
    if (!CanAfford(*node, price)) {
        AudioManager::PlayClip("upgradeFail");
        return;
    }
    // Only diamond purchases ask. The node is then bought in onConfirm, not here.
    if (thisUpdateType == UpdateType::permanent && AsksFirst(*node)) {
        AskToPurchase(*node, price);
        return;
    }
    Purchase(*node, price);
}

bool UpgradeTreeManager::CanAfford(const ContainerBase& node, int32_t& price) const {
    const CoinsManager* wallet = CoinsManager::instance;
    const bool permanent = thisUpdateType == UpdateType::permanent;
    price = permanent ? node.currentDiamondPrice() : node.currentPrice();
    // Without a wallet nothing is affordable.
    return wallet && (permanent ? wallet->motherShipDiamondCount : wallet->coinCount) >= price;
}

// Call only after CanAfford has returned true with this price: that proves the wallet exists, and
// neither is checked again here.
void UpgradeTreeManager::Purchase(ContainerBase& node, int32_t price) {
    if (thisUpdateType == UpdateType::permanent)
        CoinsManager::instance->SpentDiamondPermanent(price);
    else
        CoinsManager::instance->SpentMoney(price);
    node.Bought();
    AudioManager::PlayClip("upgradeCompleted");
}

bool UpgradeTreeManager::AsksFirst(const ContainerBase& node) {
    return node.updateDetail == "setSail" || node.updateDetail == "diamondsReset";
}

// The diamonds that come back are those spent on upgrades: afterwards the mothership holds every
// diamond ever delivered.
void UpgradeTreeManager::AskToPurchase(ContainerBase& node, int32_t price) {
    const CoinsManager& wallet = *CoinsManager::instance;
    const bool reset = node.updateDetail == "diamondsReset";
    const int32_t after = wallet.diamondsInventoryCount;
    // With 100 diamonds delivered, 30 held and a price of 10, 20 would remain, so 80 come back.
    // The sum is done in 64 bits and clamped, so extreme counts cannot overflow.
    const int32_t back = SaturateToInt32(int64_t(after) - (int64_t(wallet.motherShipDiamondCount) - price));
    purchaseAsked.Raise({.titleKey = reset ? "resetRefundTitle" : "setSailTitle",
                         .text = reset ? LanguageManager::FormatText("resetRefundText", back, after)
                                       : LanguageManager::GetText("setSailText"),
                         .confirmKey = reset ? "resetRefundConfirm" : "setSailConfirm",
                         .onConfirm = [this, chosen = Ref<ContainerBase>(&node)] {
                             // The answer may come much later: the node can be gone, and the
                             // balance or price can have changed, so both are read afresh.
                             ContainerBase* asked = chosen;
                             int32_t price = 0;
                             if (!asked || !CanAfford(*asked, price)) return;
                             Purchase(*asked, price);
                             // The refresh in ChooseUpdateContainer ran before the answer, so the
                             // purchase needs its own.
                             ShowAllShowingContainerBase();
                         }});
}

// --- modes and refreshes -------------------------------------------------------------------------

void UpgradeTreeManager::BecomeTemporaryUpgrade() {
    // Sets the mode and the root only; the layout changes at the next refresh.
    thisUpdateType = UpdateType::temporary;
    currentRootContainerBase = StartRoot();
}

void UpgradeTreeManager::ShowAllUpdateContainerBasesWithDiamondPrice() {
    thisUpdateType = UpdateType::permanent;
    DataManager::LoadSavedOrStartData();
    // After loading, the chosen root's weapon may be unavailable. The first root then takes over
    // through the usual choice, sound included.
    if (currentRootContainerBase && !currentRootContainerBase->weaponAvailable() && !rootContainerBaseList.empty()) {
        currentRootContainerBase = rootContainerBaseList.front();
        ChooseUpdateContainer(currentRootContainerBase);
    }
    ShowAllShowingContainerBase();
    // Repaints the saved levels from the data just loaded.
    for (ContainerBase* node : currentShowContainerBaseList) node->UpdateProcessPermanentUpgradePoints();
}

void UpgradeTreeManager::GetBaseData() {
    DataManager::LoadSavedOrStartData();
    UpdateCurrentShowContainerBaseState();
}

void UpgradeTreeManager::UpdateCurrentShowContainerBaseState() {
    for (ContainerBase* node : currentShowContainerBaseList) node->ShowContainer();
}

void UpgradeTreeManager::UpdateWeaponRootContainerBase() {
    // Every root is refreshed first; the layout after it folds those not on offer, so the order
    // matters.
    for (ContainerBase* root : rootContainerBaseList) root->ShowContainer();
    ShowAllShowingContainerBase();
}

void UpgradeTreeManager::UpdateCurrentShowContainers() {
    // A closed tree is skipped, as opening it lays everything out anyway.
    if (thisUpgradeTreeManagerEnum == UpgradeTreeManagerEnum::Show) ShowAllShowingContainerBase();
}

}  // namespace df
