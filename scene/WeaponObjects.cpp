/*
 * Builds the weapons' side of the battlefield and the damage readout on the canvas.
 * BuildWeaponObjects registers the weapon templates, then creates the range ring, the roster and
 * the relic weapons inside one build scope, and returns pointers to the three managers.
 * BuildWeaponDamagePanel takes that result, because it ties the missile bar to the roster's
 * launcher, so it comes second. Weapon positions are local to the weapons root, while panel
 * positions are in canvas units.
 */
#include "scene/WeaponObjects.h"

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/UIWidgets.h"
#include "scene/WaveArt.h"
#include "scene/WeaponTemplates.h"
#include "weapons/AdditionalWeaponManager.h"
#include "weapons/EnergyShieldController.h"
#include "weapons/GunController.h"
#include "weapons/GunRangeManager.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/LightningFenceController.h"
#include "weapons/MissileLauncherController.h"
#include "weapons/MushroomSpawnerController.h"
#include "weapons/ShurikenSpawnerController.h"
#include "weapons/StunMissileLauncher.h"
#include "weapons/TeslaTowerController.h"
#include "weapons/TopLaserController.h"
#include "weapons/WeaponDamageSettlementManager.h"
#include "weapons/WeaponDamageSlider.h"
#include "weapons/WeaponStateDump.h"
#include "weapons/WeaponsManager.h"

namespace df {
namespace {

using Type = WeaponDamageSlider::WeaponDamageSliderType;

// --- the battlefield -----------------------------------------------------------------------------

// Off the pad's front edge, either side of the base, where nothing else stands.
constexpr Vec3 kLaserSpawnerPosition{0.66f, 0, -0.3f};
// Mirrors the laser spawner across the base's centre line.
constexpr Vec3 kTeslaTowerPosition{-0.66f, 0, -0.3f};
// The relic weapons, placed for when they come: behind the pad and at its sides.
constexpr Vec3 kStunMissileLauncherPosition{0.78f, 0, 0.35f};
constexpr Vec3 kEnergyShieldPosition{0, 0, 0};
constexpr Vec3 kMushroomSpawnerPosition{-0.78f, 0, 0.35f};
constexpr Vec3 kShurikenSpawnerPosition{0.3f, 0, 0.7f};
constexpr Vec3 kTopLaserPosition{-0.3f, 0, 0.7f};

constexpr float kRangeLineWidth = 0.035f;
const Color kRangeLineColor = Color::Hex(0xbff8ff);
constexpr float kRangeLineAlpha = 0.55f;
constexpr int kRangeOrder = WaveArt::kShadowOrder + 3;
// One layer below the range line, so the filled area does not cover the ring; both lie above the
// shadows.
constexpr int kViewRangeOrder = WaveArt::kShadowOrder + 2;
constexpr float kViewRangeArtRadius = 1;  // the area sprite's radius in world units

// Adopts an object that is already built. SetParent with false keeps its local values instead of
// its world placement, and the position is then set in the parent's space. The component is looked
// up, not added, so T must be the one the builder put on the root.
template <typename T>
T* AddWeapon(GameObject* object, Transform& parent, Vec3 localPosition) {
    object->transform().SetParent(&parent, false);
    object->transform().SetLocalPosition(localPosition);
    return object->GetComponent<T>();
}

// Unlike AddWeapon, this creates the object and adds the component itself. The object is switched
// off first, so the component is never added to an active object, and the weapon stays off until
// something activates it.
template <typename T>
T* RelicWeapon(Scene& scene, const char* name, Transform& parent, Vec3 localPosition) {
    GameObject* object = scene.CreateGameObject(name, &parent);
    object->transform().SetLocalPosition(localPosition);
    object->SetActive(false);
    return object->AddComponent<T>();
}

GunRangeManager* BuildGunRange(Scene& scene) {
    GameObject* root = scene.CreateGameObject("GunRangeManager");
    auto* range = root->AddComponent<GunRangeManager>();
    auto* line = root->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = kRangeLineWidth;
    line->sortingOrder = kRangeOrder;
    range->rangeLine = line;
    // Each pair holds the line's start and end colour: 2a is fully transparent and 2b is the
    // visible state at alpha 0.55. The line below takes the 2a pair, so the ring starts invisible.
    range->color2a = {kRangeLineColor.WithAlpha(0), kRangeLineColor.WithAlpha(0)};
    range->color2b = {kRangeLineColor.WithAlpha(kRangeLineAlpha), kRangeLineColor.WithAlpha(kRangeLineAlpha)};
    line->startColor = range->color2a.ca;
    line->endColor = range->color2a.cb;

    // The fill is split in two: the parent stays at scale 1 for the manager's use, and the child
    // carries the fixed tilt and the art's own scale.
    range->viewRange = scene.CreateGameObject("ViewRange", &root->transform());
    GameObject* area = scene.CreateGameObject("Area", &range->viewRange->transform());
    area->transform().SetLocalEulerAngles({90, 0, 0});
    // Brings the art to the authored radius while the parent is at scale 1. Were that radius 2,
    // the child would be scaled by 2 / 1 = 2, and a parent scale of 1.5 would then show a radius
    // of 3.
    area->transform().SetLocalScale(GunRangeManager::kViewRangeAuthoredRadius / kViewRangeArtRadius);
    auto* sprite = area->AddComponent<SpriteRenderer>();
    sprite->sprite = Resources::LoadSprite("Sprite/weapons/viewRange");
    sprite->sortingOrder = kViewRangeOrder;
    return range;
}

// --- the damage panel ----------------------------------------------------------------------------

constexpr Vec2 kPanelAnchor{1, 0.5f};
constexpr Vec2 kPanelPosition{-170, 150};  // of the first bar's centre, from the right edge's middle
constexpr float kRowSpacing = 46;
constexpr Vec2 kIconPosition{142, 0};
constexpr float kIconHeight = 56;
constexpr int kTotalFontSize = 38;
constexpr Vec2 kTotalSize{240, 50};
const Color kTotalColor = Color::Hex(0xe6edf9);
// Left of the readout, level with the row, from the centre of the panel (the whole screen).
constexpr float kRowTipX = 960 - 170 - 520;
constexpr Vec2 kRowTipSize{520, 110};

// One row of the panel. The key also names the hover objects: "gun" gives "gunReadoutIcon" and
// "gunReadoutTip".
struct BarLook {
    Type type;
    const char* key;  // the weapon's text key
    const char* icon;
    Color tint;
};
// The order here is the order on screen, from the top down.
const BarLook kBars[] = {
    {Type::gun, "gun", "Sprite/weapons/gunTop", Color::Hex(0xffd45a)},
    {Type::missile, "missile", "Sprite/weapons/missile", Color::Hex(0xff7a3a)},
    {Type::laser, "laser", "Sprite/weapons/laserSpawner", Color::Hex(0x4fe3ff)},
    {Type::lightning, "lightning", "Sprite/weapons/lightningPylon", Color::Hex(0xff4fd8)},
    {Type::teslaTower, "teslaTower", "Sprite/weapons/teslaTower", Color::Hex(0xffb3f0)},
};

// With both anchors on one point the size delta is the real size, and the position is measured
// from that point. The default anchor is the parent's centre.
GameObject* UIChild(const char* name, Transform& parent, Vec2 position, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
    GameObject* object = CreateUIObject(name, &parent);
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Image* AddImage(GameObject& object, const Sprite* sprite, ImageType type, Color color) {
    auto* image = object.AddComponent<Image>();
    image->sprite = sprite;
    image->type = type;
    image->color = color;
    // Images ignore the pointer unless the caller turns this back on, so the readout does not
    // catch hovers over its bars.
    image->raycastTarget = false;
    return image;
}

// The bar image comes first, so the bar finds it; its number is the first text.
WeaponDamageSlider* BuildBar(Transform& panel, const BarLook& look, int row) {
    // Rows go downwards: row 0 is at y 150 and row 3 at 150 - 46 * 3 = 12.
    const Vec2 at{kPanelPosition.x, kPanelPosition.y - kRowSpacing * float(row)};
    // The root has no size and serves as the point that the bar, number and icon are placed from.
    GameObject* root = UIChild("WeaponDamageSlider", panel, at, {}, kPanelAnchor);
    auto* bar = root->AddComponent<WeaponDamageSlider>();
    bar->thisWeaponDamageSliderType = look.type;
    AddImage(*UIChild("Bar", root->transform(), {}, {}), Resources::LoadSprite("Sprite/weapons/damageBar"),
             ImageType::sliced, look.tint);

    GameObject* total = UIChild("Total", root->transform(), {}, kTotalSize);
    // With the pivot on the right edge, the 240-wide box ends at the row's point and reaches left
    // from it. Right alignment and overflow then let a long number grow leftwards on one line.
    RectTransform::Of(*total).SetPivot({1, 0.5f});
    bar->damageTotalText = total->AddComponent<Text>();
    bar->damageTotalText->fontSize = kTotalFontSize;
    bar->damageTotalText->bold = true;
    bar->damageTotalText->alignment = TextAnchor::MiddleRight;
    bar->damageTotalText->horizontalOverflow = HorizontalWrapMode::overflow;
    bar->damageTotalText->color = kTotalColor;
    bar->damageTotalText->raycastTarget = false;

    const Sprite* iconSprite = Resources::LoadSprite(look.icon);
    // Keeps the art's proportions at a fixed height: a sprite of 100 by 50 becomes 56 * 100 / 50 =
    // 112 wide. The float comes first in the product, so nothing is cut by integer division. A
    // missing sprite or zero height gives width 0.
    const float iconWidth = iconSprite && iconSprite->height > 0 ? kIconHeight * iconSprite->width / iconSprite->height : 0;
    GameObject* icon = UIChild("Icon", root->transform(), kIconPosition, {iconWidth, kIconHeight});
    AddImage(*icon, iconSprite, ImageType::simple, Color::white())->raycastTarget = true;  // the tip hears it
    icon->name = std::string(look.key) + "ReadoutIcon";
    // The tip hangs on the panel, not on the row, with x at 960 - 170 - 520 = 270 from the centre.
    // The row's y can be reused because its anchor is at the panel's middle height, the same zero
    // the tip is measured from.
    BuildHoverTip(*icon, panel, {{kRowTipX, at.y}, kRowTipSize}, std::string(look.key) + "ReadoutTip");
    bar->UpdateDamagePercent(0);
    return bar;
}

}  // namespace

// The registration must stay ahead of the LoadTemplate calls below, which ask for the gun and
// launcher by path.
WeaponObjects BuildWeaponObjects(Scene& scene, Transform& weaponsRoot) {
    RegisterWeaponTemplates();
    RegisterWeaponStateDump();
    Scene::BuildScope scope(scene);  // every Awake once all is wired
    WeaponObjects made;
    made.gunRangeManager = BuildGunRange(scene);

    GameObject* roster = scene.CreateGameObject("WeaponsManager", &weaponsRoot);
    auto* weapons = made.weaponsManager = roster->AddComponent<WeaponsManager>();
    Transform& at = roster->transform();
    // The two originals are instances standing in the scene under the roster, not the registered
    // templates themselves.
    weapons->gunControllerTemplate = AddWeapon<GunController>(Instantiate(Resources::LoadTemplate(kGunTemplatePath)), at, {});
    weapons->missileLauncherTemplate =
        AddWeapon<MissileLauncherController>(Instantiate(Resources::LoadTemplate(kMissileLauncherTemplatePath)), at, {});
    // Both originals are switched off so that they do not act as weapons. The null test covers an
    // instance whose root lacks the expected component.
    for (Component* original : std::initializer_list<Component*>{weapons->gunControllerTemplate, weapons->missileLauncherTemplate})
        if (original) original->gameObject().SetActive(false);
    // The three single weapons come straight from their builders, with no registered template, and
    // are not switched off here.
    weapons->laserSpawnerObject = AddWeapon<LaserSpawnerController>(BuildLaserSpawner(), at, kLaserSpawnerPosition);
    weapons->lightningFenceControllerObject = AddWeapon<LightningFenceController>(BuildLightningFence(), at, {});
    weapons->teslaTowerControllerObject = AddWeapon<TeslaTowerController>(BuildTeslaTower(), at, kTeslaTowerPosition);

    // The relic weapons get a root of their own beside the roster, under the same weapons root, so
    // they share its on and off state.
    GameObject* relicRoot = scene.CreateGameObject("AdditionalWeaponManager", &weaponsRoot);
    auto* relics = made.additionalWeaponManager = relicRoot->AddComponent<AdditionalWeaponManager>();
    Transform& relicAt = relicRoot->transform();
    relics->stunMissileLauncher = RelicWeapon<StunMissileLauncher>(scene, "StunedMissileLuncher", relicAt, kStunMissileLauncherPosition);
    relics->energyShieldController = RelicWeapon<EnergyShieldController>(scene, "EnergyShield", relicAt, kEnergyShieldPosition);
    relics->mushroomSpawnerController = RelicWeapon<MushroomSpawnerController>(scene, "MushRoomSpawner", relicAt, kMushroomSpawnerPosition);
    relics->shurikenSpawnerController = RelicWeapon<ShurikenSpawnerController>(scene, "ShurikenSpawner", relicAt, kShurikenSpawnerPosition);
    relics->topLaserController = RelicWeapon<TopLaserController>(scene, "TopLaser", relicAt, kTopLaserPosition);
    return made;
}

WeaponDamageSettlementManager* BuildWeaponDamagePanel(Transform& canvas, const WeaponObjects& weapons) {
    Scene::BuildScope scope(canvas.gameObject().scene());  // each bar finds its image when it wakes
    GameObject* panel = UIChild("WeaponDamageSettlementManager", canvas, {}, {});
    // UIChild made the panel with no size. It must fill the canvas, since the rows are anchored to
    // its right edge and the tips are measured from its centre.
    RectTransform::Of(*panel).FillParent();
    auto* manager = panel->AddComponent<WeaponDamageSettlementManager>();
    int row = 0;
    for (const BarLook& look : kBars) {
        WeaponDamageSlider* bar = BuildBar(panel->transform(), look, row++);
        // Just the launcher original is given its bar. With a default WeaponObjects there is no
        // manager, the launcher is null, and the panel is still built without that link.
        MissileLauncherController* launcher =
            weapons.weaponsManager ? weapons.weaponsManager->missileLauncherTemplate : nullptr;
        if (look.type == Type::missile && launcher) launcher->weaponDamageSlider = bar;
    }
    return manager;
}

}  // namespace df
