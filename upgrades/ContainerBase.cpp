/*
 * Drives one upgrade node from its stat to the screen and back. Awake links the node to its
 * parent, Start adds the level points, and from then on the tree controller shows, hides and sells
 * it. UpdateScale is the centre: it has GetState recompute the flags from the registry and the
 * wallet, then derives scale, place, colour, sprite and label from them, so the flags are only as
 * fresh as the last GetState. A click passes the node to the controller, and Bought raises the
 * stat and makes the systems that depend on it reload.
 */
#include "upgrades/ContainerBase.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "fx/MainCam.h"
#include "mining/RobotManager.h"
#include "progression/CoinsManager.h"
#include "progression/DataManager.h"
#include "text/LanguageManager.h"
#include "upgrades/ColorManager.h"
#include "upgrades/ColorManagerObject.h"
#include "upgrades/NodeTipText.h"
#include "upgrades/PriceLabel.h"
#include "upgrades/UpgradeTreeManager.h"
#include "upgrades/UpgradeProcess.h"
#include "waves/Base.h"
#include "weapons/GunRangeManager.h"
#include "weapons/LightningFenceController.h"
#include "weapons/WeaponsManager.h"

namespace df {
namespace {

std::string Capitalised(std::string_view detail) {
    std::string out(detail);
    // toupper is undefined for negative values, which a plain char may hold, hence the cast. Only
    // the first byte changes, and an empty detail stays empty.
    if (!out.empty()) out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// The published instance, else the first one of the scene: nodes may ask before it is published.
template <typename T>
T* Published(Scene& scene) {
    // Still null when the scene has no such object, so callers test the result.
    return T::instance ? T::instance : scene.FindObjectOfType<T>();
}

// A scene without a colour object shows every state in plain white.
Color NodeColor(Color ColorManagerObject::*which) {
    return ColorManagerObject::instance ? ColorManagerObject::instance->*which : Color::white();
}

// No controller counts as not permanent, so labels then show gold and Bought takes the battle
// path.
bool Permanent(const UpgradeTreeManager* controller) {
    return controller && controller->thisUpdateType == UpgradeTreeManager::UpdateType::permanent;
}

}  // namespace

// Seven digits hide the error of the float: 1.3f widened to double is about 1.29999995 and still
// prints as 1.3.
std::string FormatNodeValue(float value) { return fmt::format("{:.7g}", double(value)); }

// --- read-only values ----------------------------------------------------------------------------

std::string ContainerBase::StatKey(std::string_view type, std::string_view detail) {
    return std::string(type) + Capitalised(detail);
}
std::string ContainerBase::updateValueName() const { return StatKey(upgradeTypeString, updateDetail); }
std::string ContainerBase::weaponRootUpdateValueName() const { return "weapon" + Capitalised(updateDetail); }
const ContainerBase::Stats& ContainerBase::StatsOfKey() const {
    // The found flag forces the first lookup even when type and detail are both empty, as they
    // would match the empty cache. A returned reference stays good until the node's type or detail
    // changes and the stats are asked for again.
    if (!stats_.found || stats_.type != upgradeTypeString || stats_.detail != updateDetail) {
        std::string key = updateValueName();
        // Built before the key is moved into the cache on the next line.
        const DataManager::Stat stat(key);
        stats_ = {upgradeTypeString, updateDetail, true, std::move(key), stat, DataManager::Stat(weaponRootUpdateValueName())};
    }
    return stats_;
}
const std::string& ContainerBase::statKey() const { return StatsOfKey().key; }
const DataManager::Stat& ContainerBase::stat() const { return StatsOfKey().stat; }
const DataManager::Stat& ContainerBase::weaponRootStat() const { return StatsOfKey().weaponRoot; }

int32_t ContainerBase::levelCurrent() const { return stat().level(); }
float ContainerBase::currentValue() const { return stat().currentValue(); }
float ContainerBase::nextValue() const { return stat().nextValue(); }
int32_t ContainerBase::currentPrice() const { return stat().price(); }
int32_t ContainerBase::currentDiamondPrice() const { return currentPrice(); }

// Only a root can be unavailable: one with detail "gun" waits for "weaponGun" to be unlocked.
bool ContainerBase::weaponAvailable() const { return !isRoot || weaponRootStat().unlocked(); }

std::string ContainerBase::NameWithValues(std::string_view arrow) const {
    const std::string& key = statKey();
    return LanguageManager::GetText(updateDetail) + "\n" + NodeTipText::ShortWithUnit(key, currentValue()) +
           std::string(arrow) + NodeTipText::ShortWithUnit(key, nextValue());
}
std::string ContainerBase::stringWithGold() const { return NameWithValues(" ---> "); }
std::string ContainerBase::stringWithDiamond() const { return NameWithValues("--->"); }

// --- lifecycle -----------------------------------------------------------------------------------

void ContainerBase::Awake() {
    // Nodes may be authored nested under their parent node; the tree keeps them side by side.
    Transform* parent = transform().parent();
    if (parent && parent->gameObject().GetComponent<ContainerBase>()) transform().SetParent(parent->parent(), true);
    // Read after the change of parent, so it is measured in the final parent's space. Tenths are
    // floored, not cut: 1.25 gives 12 and -0.35 gives -4.
    posY = int32_t(std::floor(transform().localPosition().y * 10));
    nodeSprite = GetComponentInChildren<SpriteRenderer>(true);
    // Parents learn of their children only here, so a parent's list is complete once all nodes
    // have run Awake.
    GetRootContainerBase();
    if (textLabel) textLabel->sortingOrder = kLabelOrder;
    if (nodeSprite) nodeSprite->sortingOrder = kSpriteOrder;
    if (GameObject* label = Instantiate(Resources::LoadTemplate(kPriceLabelTemplate), &transform())) {
        label->transform().SetLocalPosition(kPriceLabelPosition);
        priceLabel = label->GetComponent<PriceLabel>();
        if (isRoot && priceLabel) priceLabel->Hide();
    }
}

void ContainerBase::Start() {
    GameObject* points = Instantiate(Resources::LoadTemplate(kUpgradeProcessTemplate), &transform());
    if (!points) return;
    points->transform().SetLocalPosition(kUpgradeProcessPosition);
    upgradeProcess = points->GetComponent<UpgradeProcess>();
    if (!upgradeProcess) return;
    // levelCurrent() needs the loaded registry, which is why this stands in Start; Awake reads no
    // stat.
    upgradeProcess->SetUpgradePoints(levelMax, isRoot ? kRootPointRadius : 1.0f);
    upgradeProcess->SetPermanentUpgradePoints(levelCurrent());
    if (isRoot || levelMax == 1) upgradeProcess->Hide();
}

void ContainerBase::GetRootContainerBase() {
    if (rootContainerBase) rootContainerBase->AddChildrenContainerBase(this);
}

void ContainerBase::AddChildrenContainerBase(ContainerBase* node) {
    // A node already in the list is not added twice, so registering again does no harm.
    if (std::find(childrenContainerBaseList.begin(), childrenContainerBaseList.end(), node) ==
        childrenContainerBaseList.end())
        childrenContainerBaseList.push_back(node);
}

// --- input ---------------------------------------------------------------------------------------

void ContainerBase::OnMouseDown() {
    transform().SetLocalEulerAngles({0, 0, kPressTiltDegrees});
    pressedAt_ = Time::unscaledTime();
    const Vec3 pointer = Input::mousePosition();
    pressedPoint_ = {pointer.x, pointer.y};
}

bool ContainerBase::LongPressed() const {
    // Compares only the press point with the present pointer, so a finger that strays and returns
    // still counts. An offset of (12, 9) is 15 pixels and passes; (16, 12) is 20 and fails.
    if (!pressed() || Time::unscaledTime() - pressedAt_ < kLongPressSeconds) return false;
    const Vec3 pointer = Input::mousePosition();
    return (Vec2{pointer.x, pointer.y} - pressedPoint_).magnitude() <= kLongPressSlopPixels;
}

void ContainerBase::OnMouseUp() {
    // Must be asked before pressedAt_ is cleared, since LongPressed is false for a node that is
    // not pressed.
    const bool askedForTip = !isRoot && LongPressed();  // a root has no tip
    pressedAt_ = -1;
    transform().SetLocalEulerAngles({0, 0, 0});
    if (askedForTip) return;  // the tip was the gesture: nothing is bought
    // About the view axis only, so the flat node never shows its edge.
    Tween::ShakeRotation(transform(), 0.1f, {0, 0, 30}, 20, 20, true).Unscaled();
    // The level is read live, but unlocked dates from the last GetState. Whether the player can
    // pay is not tested here; the controller receives the node either way.
    if (levelCurrent() < levelMax && unlocked)
        if (UpgradeTreeManager* controller = Published<UpgradeTreeManager>(scene())) controller->ChooseUpdateContainer(this);
}

// --- showing and hiding --------------------------------------------------------------------------

void ContainerBase::ShowContainer() { ShowContainer(verticalRowIndex); }

void ContainerBase::ShowContainer(int32_t column, int32_t row) {
    // Stored before the call because UpdateScale places the node by both indices. Despite the
    // names, horizontalRowIndex is the column and verticalRowIndex the row.
    horizontalRowIndex = column;
    ShowContainer(row);
}

void ContainerBase::ShowContainer(int32_t row) {
    verticalRowIndex = row;
    const bool unlocked = weaponAvailable();
    if (unlocked) {
        // UpdateScale below normally replaces this colour and this scale. They remain the last
        // word when there is no controller, as it then returns early.
        SetSpriteColor(ColorManager::DarkColor);
        Tween::Scale(transform(), kShowStartScale, kShowSeconds).Unscaled();
        // Has to be set before UpdateScale, which chooses between unfolding and folding by it.
        showing = true;
        UpdateScale();
    } else {
        Tween::Scale(transform(), 0, kShowSeconds).Unscaled();
    }
    available = unlocked;
}

void ContainerBase::HideContainer() {
    showing = false;
    if (weaponAvailable()) {
        const UpgradeTreeManager* controller = UpgradeTreeManager::instance;
        const bool temporary = controller && controller->thisUpdateType == UpgradeTreeManager::UpdateType::temporary;
        // A node meant for space only shrinks where it stands: skipping UpdateScale means no fold
        // into the parent, no new colours and no removal of its line.
        if (temporary && showOnlyInSpace)
            Tween::Scale(transform(), 0, kHideSeconds).Unscaled();
        else
            UpdateScale();
    } else {
        Tween::Scale(transform(), 0, kHideSeconds).Unscaled();
        available = weaponAvailable();
    }
}

// The point is in the space of the node's transform parent, like the places UpdateScale computes.
void ContainerBase::ThisRootContainerGetPos(Vec3 point) {
    Tween::LocalMove(transform(), point, kMoveSeconds).Unscaled();
}

// --- state ---------------------------------------------------------------------------------------

void ContainerBase::GetState() {
    unlocked = true;
    moneyEnough = true;
    diamondEnough = true;
    soldOut = false;
    // Roots keep the open defaults set above: never locked, never short of money, never sold out.
    if (isRoot) return;
    // One level in the parent is enough to open a child; children of a root and nodes without a
    // parent are open from the start.
    unlocked = !rootContainerBase || rootContainerBase->isRoot || rootContainerBase->levelCurrent() > 0;
    if (unlocked) {
        // A missing wallet counts as zero coins and diamonds. A locked node skips this and keeps
        // both flags true, so they mean something only together with unlocked.
        const CoinsManager* wallet = Published<CoinsManager>(scene());
        const int32_t price = currentPrice();
        moneyEnough = (wallet ? wallet->coinCount : 0) >= price;
        diamondEnough = (wallet ? wallet->motherShipDiamondCount : 0) >= price;
    }
    soldOut = levelCurrent() >= levelMax;
    // These two replace the level test rather than add to it. For type "weapon" the root key
    // equals the node's own key, so the weapon sells out as soon as it is unlocked, whatever
    // levelMax says.
    if (upgradeTypeString == "weapon") soldOut = weaponRootStat().unlocked();
    if (updateDetail == "ignoreMonster") soldOut = stat().unlocked();
}

void ContainerBase::UpdateScale() {
    // Comes before the controller test, so the flags are refreshed even when nothing can be drawn
    // yet.
    GetState();
    const UpgradeTreeManager* um = UpgradeTreeManager::instance;
    if (!um) return;
    const bool permanent = Permanent(um);
    if (showing) {
        Tween::Scale(transform(), um->containerSize, kShowSeconds).Unscaled();
        if (rootContainerBase) {
            const Vec3 origin = permanent ? um->leftTopSpaceOriginalPos : um->leftTopOriginalPos;
            // Rows grow downwards, hence the minus. With both distances at 2, column 3 and row 1
            // give (5.5, -2), to which the origin of the current tree is added.
            const Vec3 place{um->containerHorizontalDistance * float(horizontalRowIndex) - kColumnShift,
                             -um->containerVerticalDistance * float(verticalRowIndex), 0};
            Tween::LocalMove(transform(), place + origin, kMoveSeconds).Unscaled();
            if (unlocked) {
                const bool affordable = permanent ? diamondEnough : moneyEnough;
                SetSpriteColor(NodeColor(affordable ? &ColorManagerObject::upgradeMoneyEnoughColor
                                                    : &ColorManagerObject::upgradeContainerDefaultColor));
                if (upgradeProcess && levelMax > 1) upgradeProcess->Show();
                if (priceLabel) priceLabel->Show();
            } else {
                SetSpriteColor(NodeColor(&ColorManagerObject::upgradeLockedColor));
                if (upgradeProcess) upgradeProcess->Hide();
                if (priceLabel) priceLabel->Hide();
            }
            // Relies on the unlocked and soldOut values that GetState has just set.
            LoadText();
        } else if (isRoot) {
            SetSpriteColor(this == um->currentRootContainerBase ? um->currentChooseRootContainerColor
                                                                : um->notChoosedRootContainerColor);
        }
    } else {
        if (rootContainerBase) {
            // Folds into its parent. Moved in the parent's space, so a later unfold replaces the move.
            const Transform* space = transform().parent();
            const Vec3 parentWorld = rootContainerBase->transform().position();
            Tween::LocalMove(transform(), space ? space->InverseTransformPoint(parentWorld) : parentWorld, kShowSeconds)
                .Unscaled();
            Tween::Scale(transform(), 0, kShowSeconds).Unscaled();
        } else if (isRoot) {
            Tween::Scale(transform(), um->containerSize * kRootHiddenScale, kShowSeconds).Unscaled();
            SetSpriteColor(um->notChoosedRootContainerColor);
        }
        DestroyLineToRoot();
    }
    // Has to follow the branches above: it overrides the colour they chose and hides the price
    // label that an unlocked node has just shown.
    if (soldOut) {
        SetSpriteColor(NodeColor(&ColorManagerObject::upgradeSoldOutColor));
        if (priceLabel) priceLabel->Hide();
    }
    if (upgradeProcess) {
        if (permanent)
            upgradeProcess->SetPermanentUpgradePoints(levelCurrent());
        else
            upgradeProcess->UpdateUpgradePoints(levelCurrent());
    }
    if (rootContainerBase && nodeSprite) {
        // Sold out has a frame of its own; otherwise open or locked.
        const std::string_view art = soldOut ? kSoldOutSprite : unlocked ? kUnlockedSprite : kLockedSprite;
        nodeSprite->sprite = Resources::LoadSprite(art);
    }
}

void ContainerBase::LoadText() {
    if (!isRoot && rootContainerBase && !unlocked) {
        SetLabel(LanguageManager::GetText("locked"));
    } else if (isRoot) {
        SetLabel(updateDetail);
    } else {
        const bool permanent = Permanent(Published<UpgradeTreeManager>(scene()));
        SetLabel(permanent ? stringWithDiamond() : stringWithGold());
        using PriceType = PriceLabel::PriceType;
        if (priceLabel) priceLabel->UpdatePriceText(currentPrice(), permanent ? PriceType::Diamond : PriceType::Gold);
    }
    // Runs last and overwrites whatever was set above, so a weapon node shows its name even while
    // locked, and never a pair of values.
    if (upgradeTypeString == "weapon") {
        std::string label = LanguageManager::GetText(updateDetail);
        if (soldOut) label += "\n" + LanguageManager::GetText("unlocked");
        SetLabel(std::move(label));
    }
}

// Refreshes flags and label only; colour, sprite, scale and place wait for the next UpdateScale.
void ContainerBase::LoadData() {
    GetState();
    LoadText();
}

void ContainerBase::UpdateProcessPermanentUpgradePoints() {
    if (upgradeProcess) upgradeProcess->SetPermanentUpgradePoints(levelCurrent());
}

void ContainerBase::DestroyLineToRoot() {
    // Stops every coroutine of this node, not just ones concerned with the line. Clearing the
    // reference afterwards makes a second call harmless.
    StopAllCoroutines();
    if (GameObject* line = lineToRoot) Destroy(line);
    lineToRoot = nullptr;
}

// --- buying --------------------------------------------------------------------------------------

void ContainerBase::Bought() {
    // Raised first, because everything below reads the new level or value. Level and wallet are
    // not tested in this method.
    stat().Upgrade();
    UpgradeTreeManager* um = Published<UpgradeTreeManager>(scene());
    if (Permanent(um)) {
        if (upgradeProcess) upgradeProcess->SetPermanentUpgradePoints(levelCurrent());
        // Only a permanent purchase is saved here; the battle branch writes nothing to disk
        // itself.
        DataManager::SaveData();
        if (Base::instance) Base::instance->GetData();
    } else {
        // The running battle takes up the new value at once.
        if (WeaponsManager::instance) {
            WeaponsManager::instance->GetWeapons();
            WeaponsManager::instance->UpdateWeaponDatas();
        }
        if (RobotManager::instance) {
            RobotManager::instance->GetRobots();
            RobotManager::instance->UpdateRobotData();
        }
        if (Base::instance) Base::instance->GetData();
        if (GunRangeManager::instance) GunRangeManager::instance->UpdateRange();
        if (LightningFenceController::instance) LightningFenceController::instance->UpdateLightningLine();
        if (MainCam::instance) MainCam::instance->ShowBattleField();
        if (upgradeProcess) upgradeProcess->UpdateUpgradePoints(levelCurrent());
    }
    if (um) um->UpdateWeaponRootContainerBase();
    if (updateDetail == "diamondsReset") {
        if (CoinsManager::instance) CoinsManager::instance->DiamondsReset();
        return;
    }
    // Raised last, so listeners find the level already raised, the tree's roots updated and, for a
    // permanent purchase, the data saved.
    if (updateDetail == "setSail") setSailBought.Raise();
}

// --- helpers -------------------------------------------------------------------------------------

void ContainerBase::SetSpriteColor(Color color) {
    // A node may lack a sprite, and likewise a label in SetLabel; callers need not check.
    if (nodeSprite) nodeSprite->color = color;
}

void ContainerBase::SetLabel(std::string text) {
    if (textLabel) textLabel->text = std::move(text);
}

}  // namespace df
