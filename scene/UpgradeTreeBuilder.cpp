#include "scene/UpgradeTreeBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/ClickArea.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/UIWidgets.h"
#include "scene/UpgradeTreeData.h"
#include "scene/UpgradeTreeMount.h"
#include "text/TextLoader.h"
#include "upgrades/ColorManagerObject.h"
#include "upgrades/ContainerBase.h"
#include "upgrades/NodeTip.h"
#include "upgrades/PriceLabel.h"
#include "upgrades/UpgradeTreeManager.h"
#include "upgrades/UpdateRootShowHideButton.h"
#include "upgrades/UpgradeLine.h"
#include "upgrades/UpgradePanel.h"
#include "upgrades/UpgradeProcess.h"

namespace df {
namespace {

constexpr std::string_view kPointTemplate = "Prefab/UpgradePoint";

// Layout, in the tree's units: at scale 1 the view is 13.3 units high (the mothership framing),
// and x = 0 is the left edge of the view. The root column starts clear of the wallet and ends
// above the bottom edge, eight roots at full spacing; the branch runs down from the first row,
// seven rows at most.
constexpr Vec3 kLayoutOrigin{1.7f, 2.3f, 0};
constexpr float kRootColumnTop = 4.35f;
constexpr float kRootColumnBottom = -5.8f;
constexpr float kContainerSize = 1;
constexpr float kColumnSpacing = 3.75f;
constexpr float kRowSpacing = 1.3f;
constexpr float kLaneStep = 0.15f;
constexpr float kAuthoredSiblingStep = 0.2f;  // only orders the siblings (posY); the layout moves them
constexpr float kTreeDepth = 10;              // in front of the camera
constexpr Vec3 kTabPosition{0.25f, 0, 0};
constexpr Vec3 kBackdropPosition{4.0f, 0, 0};

// The scene opens at the mothership, so the tree starts with diamond prices.
constexpr UpgradeTreeManager::UpdateType kStartMode = UpgradeTreeManager::UpdateType::permanent;

// Node colours: gold when it can be bought now, steel when not, dark when locked, cyan when done.
const Color kChosenRootColor = Color::Hex(0xffd45a);
const Color kOtherRootColor = Color::Hex(0x8ea0c8);
const Color kDefaultColor = Color::Hex(0x9aa8cc);
const Color kAffordableColor = Color::Hex(0xffc94a);
const Color kLockedColor = Color::Hex(0x707a9c);
const Color kSoldOutColor = Color::Hex(0x4fe3ff);
const Color kLineColor = Color::Hex(0x8ea0c8, 0.55f);
constexpr float kLineWidth = 0.035f;
// Level points: cyan for levels saved with diamonds, gold for levels bought in this round.
const Color kPointDefault = Color::Hex(0x2a3558);
const Color kPointPermanent = Color::Hex(0x4fe3ff);
const Color kPointTemporary = Color::Hex(0xffd45a);

// Text, in font pixels at a tenth of characterSize units each.
constexpr int kNodeFontSize = 24;
// Inside a node's frame, under its level pips: two lines at the node font, a longer one shrinks.
constexpr Vec2 kNodeLabelBox{212, 68};
constexpr float kNodeLabelSmallest = 0.75f;
constexpr int kRootFontSize = 26;
constexpr int kPriceFontSize = 22;
constexpr float kCharacterSize = 0.1f;
const Color kTextColor = Color::Hex(0xe6edf9);
const Color kPriceColor = Color::Hex(0xffe9a8);

constexpr int kBackdropOrder = 90;
constexpr int kLineOrder = 99;
constexpr int kTabOrder = 100;

// Price tag pieces, in the tag's units: the price is centred in the face right of the icon, which
// holds six digits.
constexpr Vec3 kPriceIconPosition{-0.44f, 0, 0};
constexpr Vec3 kPriceTextPosition{0.14f, 0, 0};
constexpr float kPriceIconScale = 0.55f;

// The heads-up button at the bottom of the screen, in canvas units, right of the open tree's
// branch column.
constexpr Vec2 kUpgradeButtonCorner{560, 24};
constexpr Vec2 kUpgradeButtonSize{112, 112};
// Right of the button, from the centre of the holder (the whole screen).
constexpr UIPlace kUpgradeButtonTip{{-960 + 560 + 112 + 20 + 300, -540 + 24 + 56}, {600, 100}};
constexpr Vec2 kUpgradeIconSize{64, 64};
// Three lines of tip text at the tip font; a longer one shrinks to fit.
constexpr Vec2 kNodeTipSize{560, 150};

const Sprite* Art(std::string_view name) { return Resources::LoadSprite("Sprite/upgrades/" + std::string(name)); }

SpriteRenderer* AddSprite(GameObject& object, const Sprite* sprite, int order = 0) {
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return renderer;
}

SpriteRenderer* AddSpriteChild(const std::string& name, Transform& parent, const Sprite* sprite, Vec3 position = {},
                               float scale = 1) {
    GameObject* object = GameObject::Create(name, &parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(scale);
    return AddSprite(*object, sprite);
}

TextMesh* AddText(const std::string& name, Transform& parent, int fontSize, Color color, Vec3 position = {}) {
    GameObject* object = GameObject::Create(name, &parent);
    object->transform().SetLocalPosition(position);
    auto* text = object->AddComponent<TextMesh>();
    text->fontSize = fontSize;
    text->characterSize = kCharacterSize;
    text->anchor = TextAnchor::MiddleCenter;
    text->alignment = TextAlignment::Center;
    text->color = color;
    return text;
}

void AddClickArea(GameObject& object, const Sprite* sprite) {
    auto* area = object.AddComponent<BoxCollider2D>();
    if (sprite) area->size = {sprite->width / kPixelsPerUnit, sprite->height / kPixelsPerUnit};
}

GameObject* BuildPoint() {
    GameObject* point = GameObject::Create("upgradePoint");
    AddSprite(*point, Art("levelPoint"));
    return point;
}

GameObject* BuildUpgradeProcess() {
    GameObject* row = GameObject::Create("UpgradeProcess");
    auto* process = row->AddComponent<UpgradeProcess>();
    process->bg = AddSpriteChild("bg", row->transform(), Art("levelBar"));
    GameObject* point = Instantiate(Resources::LoadTemplate(kPointTemplate), &row->transform());
    if (point) {
        point->name = "upgradePointTemplate";
        process->upgradePointTemplate = point->GetComponent<SpriteRenderer>();
    }
    process->pointDefaultColor = kPointDefault;
    process->pointUpgradePermanentColor = kPointPermanent;
    process->pointUpgradeTemporaryColor = kPointTemporary;
    return row;
}

GameObject* BuildPriceLabel() {
    GameObject* tag = GameObject::Create("PriceLabel");
    auto* label = tag->AddComponent<PriceLabel>();
    Transform& t = tag->transform();
    label->containerOutLine = AddSpriteChild("containerOutLine", t, Art("priceOutline"));
    label->bg = AddSpriteChild("bg", t, Art("priceBackground"));
    label->goldIcon = AddSpriteChild("goldIcon", t, Resources::LoadSprite("Sprite/ui/iconGold"), kPriceIconPosition,
                                     kPriceIconScale);
    label->icon = label->goldIcon;
    label->diamondIcon = AddSpriteChild("diamondIcon", t, Resources::LoadSprite("Sprite/ui/iconDiamond"),
                                        kPriceIconPosition, kPriceIconScale);
    label->diamondIcon->gameObject().SetActive(false);
    label->priceText = AddText("priceText", t, kPriceFontSize, kPriceColor, kPriceTextPosition);
    return tag;
}

struct TreeBuild {
    UpgradeTreeManager& manager;
    Transform& panel;
};

void BuildNode(TreeBuild& tree, const UpgradeNodeData& data, Transform& parent, ContainerBase* parentNode,
               Vec3 position) {
    const bool isRoot = parentNode == nullptr;
    GameObject* object = GameObject::Create("UpgradeNode", &parent);
    object->transform().SetLocalPosition(position);
    const Sprite* sprite = Art(isRoot ? "rootContainer" : "updateContainerUnlocked");
    AddSprite(*object, sprite);
    AddClickArea(*object, sprite);

    auto* node = object->AddComponent<ContainerBase>();
    node->upgradeTypeString = data.type;
    node->updateDetail = data.detail;
    node->rootContainerBase = parentNode;
    node->isRoot = isRoot;
    node->levelMax = data.levelMax;
    node->showOnlyInSpace = data.showOnlyInSpace;
    // Named by its stat key ("gunSpeed"), which a scripted click can name: a path separator could not.
    object->name = node->updateValueName();
    node->textLabel = AddText("Label", object->transform(), isRoot ? kRootFontSize : kNodeFontSize, kTextColor);
    if (!isRoot) {
        node->textLabel->fitBox = kNodeLabelBox;
        node->textLabel->minFitScale = kNodeLabelSmallest;
    }
    if (isRoot) {
        // The branch's name follows the language; the node itself never writes a root's label.
        node->textLabel->gameObject().AddComponent<TextLoader>()->textKey = data.detail;
        tree.manager.rootContainerBaseList.push_back(node);
    } else {
        // Not the node's lineToRoot: the node removes that for good when it first folds, which
        // would leave only the first branch shown with lines. This one hides while its node is folded.
        GameObject* line = GameObject::Create("Line " + object->name, &tree.panel);
        auto* renderer = line->AddComponent<LineRenderer>();
        renderer->useWorldSpace = false;
        renderer->startWidth = renderer->endWidth = kLineWidth;
        renderer->startColor = renderer->endColor = kLineColor;
        renderer->sortingOrder = kLineOrder;
        auto* follow = line->AddComponent<UpgradeLine>();
        follow->node = node;
        follow->line = renderer;
        follow->laneStep = kLaneStep;
    }
    tree.manager.currentShowContainerBaseList.push_back(node);

    // Authored nested and just below the parent, top sibling first; the node flattens itself.
    for (size_t i = 0; i < data.children.size(); ++i)
        BuildNode(tree, data.children[i], object->transform(), node, {0, -kAuthoredSiblingStep * float(i + 1), 0});
}

void SetUpController(UpgradeTreeManager& manager) {
    manager.thisUpdateType = kStartMode;
    manager.leftTopOriginalPos = kLayoutOrigin;
    manager.leftTopSpaceOriginalPos = kLayoutOrigin;
    manager.containerSize = kContainerSize;
    manager.containerHorizontalDistance = kColumnSpacing;
    manager.containerVerticalDistance = kRowSpacing;
    manager.rootColumnTop = kRootColumnTop;
    manager.rootColumnBottom = kRootColumnBottom;
    manager.currentChooseRootContainerColor = kChosenRootColor;
    manager.notChoosedRootContainerColor = kOtherRootColor;
    auto* colors = manager.gameObject().AddComponent<ColorManagerObject>();
    colors->upgradeContainerDefaultColor = kDefaultColor;
    colors->upgradeMoneyEnoughColor = kAffordableColor;
    colors->upgradeLockedColor = kLockedColor;
    colors->upgradeSoldOutColor = kSoldOutColor;
}

UpgradePanel* BuildUpgradeButton(Transform& canvas) {
    GameObject* holder = CreateUIObject("UpgradePanel", &canvas);
    RectTransform::Of(*holder).FillParent();
    GameObject* buttonObject = CreateUIObject("upgradeButton", &holder->transform());
    RectTransform& rect = RectTransform::Of(*buttonObject);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(kUpgradeButtonSize);
    rect.SetAnchoredPosition(kUpgradeButtonCorner + kUpgradeButtonSize * 0.5f);
    buttonObject->AddComponent<Image>()->sprite = Resources::LoadSprite("Sprite/ui/buttonRound");
    auto* button = buttonObject->AddComponent<Button>();
    GameObject* icon = CreateUIObject("icon", &buttonObject->transform());
    RectTransform::Of(*icon).SetSizeDelta(kUpgradeIconSize);
    auto* iconImage = icon->AddComponent<Image>();
    iconImage->sprite = Art("upgradeIcon");
    iconImage->raycastTarget = false;
    auto* panel = holder->AddComponent<UpgradePanel>();
    button->onClick.AddListener([panel] { panel->UpgradeButtonClick(); });
    BuildHoverTip(*buttonObject, holder->transform(), kUpgradeButtonTip, "upgradeButtonTip");
    auto* nodeTip = holder->AddComponent<NodeTip>();
    nodeTip->tip = BuildTip("nodeTip", holder->transform(), {{}, kNodeTipSize}, {});
    nodeTip->label = nodeTip->tip->GetComponentInChildren<Text>(true);
    return panel;
}

}  // namespace

void RegisterUpgradeTemplates() {
    Resources::RegisterTemplate(std::string(kPointTemplate), BuildPoint);
    Resources::RegisterTemplate(std::string(ContainerBase::kUpgradeProcessTemplate), BuildUpgradeProcess);
    Resources::RegisterTemplate(std::string(ContainerBase::kPriceLabelTemplate), BuildPriceLabel);
}

UpgradeTree BuildUpgradeTree(UpgradeTreeManager& upgradeTreeManager, Transform& canvas) {
    RegisterUpgradeTemplates();
    UpgradeTree built;
    Scene& scene = upgradeTreeManager.scene();
    built.upgradeTreeManagerRoot = scene.CreateGameObject("UpdateManagerRoot");
    GameObject* leftEdge = scene.CreateGameObject("LeftEdge", &built.upgradeTreeManagerRoot->transform());
    auto* mount = built.upgradeTreeManagerRoot->AddComponent<UpgradeTreeMount>();
    mount->leftEdge = &leftEdge->transform();
    mount->depth = kTreeDepth;

    Transform& panel = upgradeTreeManager.transform();
    panel.SetParent(&leftEdge->transform(), false);
    SetUpController(upgradeTreeManager);
    AddSpriteChild("Backdrop", panel, Art("treeBackdrop"), kBackdropPosition)->sortingOrder = kBackdropOrder;

    TreeBuild tree{upgradeTreeManager, panel};
    const std::vector<UpgradeNodeData>& roots = UpgradeTreeData::Load();
    for (size_t i = 0; i < roots.size(); ++i)
        BuildNode(tree, roots[i], panel, nullptr,
                  {kLayoutOrigin.x, kRootColumnTop - UpgradeTreeManager::kRootSpacing * float(i), 0});

    GameObject* tab = scene.CreateGameObject("UpdateRootShowHideButton", &leftEdge->transform());
    tab->transform().SetLocalPosition(kTabPosition);
    const Sprite* tabSprite = Art("treeTab");
    AddSprite(*tab, tabSprite, kTabOrder);
    AddClickArea(*tab, tabSprite);
    tab->AddComponent<UpdateRootShowHideButton>();

    built.upgradePanel = BuildUpgradeButton(canvas);
    return built;
}

}  // namespace df
