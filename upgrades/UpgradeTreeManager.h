// The upgrade tree controller: shows and hides the panel holding every node, knows whether the
// tree sells for gold (a round on the planet) or for diamonds (the mothership), lines the branch
// roots up in a column that stays put when one is chosen and always fits the view, unfolds the
// chosen branch level by level, and runs the choose-and-buy flow when the player releases a node.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "text/Question.h"

namespace df {

class ContainerBase;

class UpgradeTreeManager : public Component {
public:
    enum class UpgradeTreeManagerEnum : int32_t { Show = 0, Hide = 1 };
    enum class UpdateType : int32_t { temporary = 0, permanent = 1 };

    static constexpr float kPanelSeconds = 0.15f;
    static constexpr float kRootSpacing = 1.45f;  // the widest; a long column closes up to fit
    static constexpr int kUnfoldDepth = 4;
    static constexpr float kUnfoldStepSeconds = 0.05f;
    static constexpr float kWobbleDegrees = 7;
    static constexpr float kWobbleSpeed = 5;  // radians per second of game time
    static constexpr size_t kStartRootIndex = 3;  // the fourth root is chosen at start and each round

    static inline UpgradeTreeManager* instance = nullptr;

    // Scene settings, apart from the lists the controller rebuilds itself.
    std::vector<ContainerBase*> rootContainerBaseList;
    std::vector<ContainerBase*> currentShowContainerBaseList;
    std::vector<ContainerBase*> availableRootContainerBaseList;
    ContainerBase* currentRootContainerBase = nullptr;
    UpgradeTreeManagerEnum thisUpgradeTreeManagerEnum = UpgradeTreeManagerEnum::Hide;
    UpdateType thisUpdateType = UpdateType::permanent;
    Vec3 leftTopOriginalPos;
    Vec3 leftTopSpaceOriginalPos;
    float containerSize = 1;
    float containerHorizontalDistance = 1;
    float containerVerticalDistance = 1;
    Color currentChooseRootContainerColor = Color::white();
    Color notChoosedRootContainerColor = Color::white();
    // The root column's first and last heights, in the tree's units: every offered root stands
    // between them, so none is ever out of the view's reach.
    float rootColumnTop = 0;
    float rootColumnBottom = -10;

    // The flow above, set in the scene: the tree takes input only while the stars stand still (no
    // flight under way), and does not open under the lost round's panel. Unset reads as no.
    std::function<bool()> starsStill;
    std::function<bool()> gameOverShown;
    // What the layers above hear; the scene subscribes them.
    Signal<> panelHidden;                   // the battle, slowed under the tree, goes on
    Signal<const Question&> purchaseAsked;  // the final purchases are asked before they are made

    // The registry holds the saved levels before any node asks for them.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void HideFast();
    void Show();
    void Hide();
    void ShowPanel();
    void HidePanel();
    void ShowOrHideButtonClick();
    void ShowAllShowingContainerBase();
    void ShowAllAvailableRootContainerBase();
    void HideAllChildrenContainerBase(ContainerBase* node);
    void ChooseUpdateContainer(ContainerBase* node);
    void BuyUpdateContainer(ContainerBase* node);
    void BecomeTemporaryUpgrade();
    void BecomePermanentUpgrade() { ShowAllUpdateContainerBasesWithDiamondPrice(); }
    void ShowAllUpdateContainerBasesWithDiamondPrice();
    void GetBaseData();
    void UpdateCurrentShowContainerBaseState();
    void UpdateWeaponRootContainerBase();
    void UpdateCurrentShowContainers();

private:
    Routine ShowAllChildrenContainers(ContainerBase* root);
    // The price of the next level in the tree's currency, when the wallet holds it.
    bool CanAfford(const ContainerBase& node, int32_t& price) const;
    void Purchase(ContainerBase& node, int32_t price);
    // "setSail" ends the game and "diamondsReset" removes every upgrade: both are asked first.
    static bool AsksFirst(const ContainerBase& node);
    void AskToPurchase(ContainerBase& node, int32_t price);
    Vec3 LayoutOrigin() const;
    void FrameCamera() const;
    ContainerBase* StartRoot() const;
};

}  // namespace df
