// One node of the upgrade tree: a clickable sprite with a label, a price tag and a row of level
// points, standing for one stat key of the registry, or for a whole branch when it is a root.
// It works out whether it can be bought, shows that state, moves and scales itself when the
// tree controller shows or hides it, and when bought raises its stat and refreshes what it drives.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "progression/DataManager.h"

namespace df {

class PriceLabel;
class SpriteRenderer;
class TextMesh;
class UpgradeProcess;

// A node value as the labels write it: seven significant digits, no trailing zeros (1, 1.3, 0.75).
std::string FormatNodeValue(float value);

class ContainerBase : public Component {
public:
    static constexpr int32_t kDefaultLevelMax = 15;
    // "gun" and "speed" make "gunSpeed".
    static std::string StatKey(std::string_view type, std::string_view detail);
    static constexpr int kLabelOrder = 101;
    static constexpr int kSpriteOrder = 100;
    static constexpr std::string_view kPriceLabelTemplate = "Prefab/PriceLabel";
    static constexpr std::string_view kUpgradeProcessTemplate = "Prefab/UpgradeProcess";
    static constexpr std::string_view kUnlockedSprite = "Sprite/upgrades/updateContainerUnlocked";
    static constexpr std::string_view kLockedSprite = "Sprite/upgrades/updateContainerLocked";
    static constexpr std::string_view kSoldOutSprite = "Sprite/upgrades/updateContainerSoldOut";
    static constexpr Vec3 kPriceLabelPosition{1, -0.5f, 0};
    static constexpr Vec3 kUpgradeProcessPosition{0, 0.45f, 0};
    // A finger held this long on a node, moving less than the slop (screen pixels), asks for its tip
    // instead of buying it.
    static constexpr float kLongPressSeconds = 0.5f;
    static constexpr float kLongPressSlopPixels = 16;
    static constexpr float kRootPointRadius = 0.6f;
    static constexpr float kShowStartScale = 0.75f;
    static constexpr float kShowSeconds = 0.15f;
    static constexpr float kHideSeconds = 0.75f;
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr float kRootHiddenScale = 0.85f;
    static constexpr float kColumnShift = 0.5f;  // taken off every column's x
    static constexpr float kPressTiltDegrees = 7;
    // "setSail" bought: the game's flow takes the final departure.
    static inline Signal<> setSailBought;

    // Scene settings.
    std::string upgradeTypeString;
    std::string updateDetail;
    TextMesh* textLabel = nullptr;
    ContainerBase* rootContainerBase = nullptr;
    bool isRoot = false;

    std::vector<ContainerBase*> childrenContainerBaseList;
    SpriteRenderer* nodeSprite = nullptr;
    bool showing = false;
    bool unlocked = false;
    bool moneyEnough = false;
    bool diamondEnough = false;
    bool soldOut = false;
    bool available = false;

    // Scene settings.
    bool showOnlyInSpace = false;
    int32_t levelMax = kDefaultLevelMax;
    Ref<GameObject> lineToRoot;

    PriceLabel* priceLabel = nullptr;
    UpgradeProcess* upgradeProcess = nullptr;
    int32_t horizontalRowIndex = 0;
    int32_t verticalRowIndex = 0;
    int32_t posY = 0;

    std::string updateValueName() const;
    std::string weaponRootUpdateValueName() const;
    // The registry's stats for those two keys, and the first key kept, looked up again only when the
    // node's type or detail changes.
    const DataManager::Stat& stat() const;
    const DataManager::Stat& weaponRootStat() const;
    const std::string& statKey() const;
    int32_t levelCurrent() const;
    float currentValue() const;
    float nextValue() const;
    int32_t currentPrice() const;
    int32_t currentDiamondPrice() const;
    bool weaponAvailable() const;
    std::string stringWithGold() const;
    std::string stringWithDiamond() const;

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    // Pressed now, and held long and still enough to be a long press.
    bool LongPressed() const;
    bool pressed() const { return pressedAt_ >= 0; }

    void GetRootContainerBase();
    void AddChildrenContainerBase(ContainerBase* node);
    void ShowContainer();
    void ShowContainer(int32_t row);
    void ShowContainer(int32_t column, int32_t row);
    void HideContainer();
    void ThisRootContainerGetPos(Vec3 point);
    void GetState();
    void UpdateScale();
    void LoadText();
    void Bought();
    void LoadData();
    void UpdateProcessPermanentUpgradePoints();
    void DestroyLineToRoot();

private:
    struct Stats {
        std::string type, detail;  // what they were looked up for
        bool found = false;
        std::string key;  // updateValueName
        DataManager::Stat stat, weaponRoot;
    };
    const Stats& StatsOfKey() const;
    void SetSpriteColor(Color color);
    void SetLabel(std::string text);
    std::string NameWithValues(std::string_view arrow) const;
    mutable Stats stats_;
    float pressedAt_ = -1;  // real seconds; none when not pressed
    Vec2 pressedPoint_;
};

}  // namespace df
