/*
 * Builds the weapons and what they fire or show from code: sprites, glowing lines, text and fire
 * points hung under a root that carries the behaviour component. Small helpers make the pieces,
 * and each builder wires them into its component's fields. RegisterWeaponTemplates puts most
 * builders behind resource paths for later instantiation, while the laser spawner, fence and tesla
 * tower are public functions that BuildWeaponObjects calls directly. Roots stay unrotated, and any
 * lean or tilt sits on a child, so components work in the ground's axes.
 */
#include "scene/WeaponTemplates.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "fx/DamageValueText.h"
#include "scene/WaveArt.h"
#include "weapons/Bullet.h"
#include "weapons/GunController.h"
#include "weapons/LaserBullet.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/LightningChainBullet.h"
#include "weapons/LightningFenceController.h"
#include "weapons/LineGlow.h"
#include "weapons/Missile.h"
#include "weapons/MissileLauncherController.h"
#include "weapons/TeslaTowerController.h"
#include "weapons/WeaponCDIcon.h"

namespace df {
namespace {

using namespace WaveArt;

// --- tuning --------------------------------------------------------------------------------------

// One level-0 gun (speed 1, damage 1) takes the first waves alone: two shots a second.
constexpr float kShootInterval = 0.5f;
constexpr float kBulletSpeed = 9;
constexpr float kTurretHeight = 0.13f;            // the turret's swivel above the ground
// The height equals kTurretHeight, so shots leave level with the swivel; change the two together.
constexpr Vec3 kGunFirePoint{0.3f, 0.13f, 0};     // the muzzle, on the right before the first shot
constexpr Vec3 kLauncherFirePoint{0, 0.45f, 0};    // the middle tube's mouth
constexpr Vec3 kLaserFirePoint{0, 0.5f, 0};       // the crystal's heart
constexpr Vec3 kTeslaFirePoint{0, 0.72f, 0};      // the sphere

// Glowing lines, drawn additively: a bright core and a wide faint glow around it.
struct GlowLook {
    // Widths are in world units at scale 1. The glow's low alpha matters because additive drawing
    // adds it to whatever lies beneath.
    float coreWidth;
    Color core;
    float glowWidth;
    Color glow;
};
const GlowLook kLaserBeam{0.035f, Color::Hex(0xe8fdff), 0.16f, Color::Hex(0x4fe3ff, 0.45f)};
const GlowLook kLaserBurn{0.05f, Color::Hex(0xffe9a8, 0.9f), 0.2f, Color::Hex(0xff7a3a, 0.4f)};
const GlowLook kChain{0.045f, Color::Hex(0xfff0fc), 0.26f, Color::Hex(0xff4fd8, 0.55f)};
const GlowLook kFenceRing{0.03f, Color::Hex(0xffb3f0, 0.9f), 0.16f, Color::Hex(0xff4fd8, 0.3f)};

constexpr float kCDArcWidth = 0.03f;
const Color kCDArcColor = Color::Hex(0xffd45a);
const Color kCDTrackColor = Color::Hex(0xbff8ff, 0.8f);

constexpr int kDamageFontSize = 48;
constexpr float kDamageCharacterSize = 0.05f;
const Color kDamageTextColor = Color::Hex(0xffd45a);

constexpr int kMountOrder = kBodyOrder + 1;  // guns stand on the base's deck
// GlowLine puts the halo one layer lower, at kShadowOrder + 3, so this value keeps the fence's
// halo above the shadows.
constexpr int kGroundGlowOrder = kShadowOrder + 4;
// Above the fence ring; the arc of the cooldown icon takes the next layer up.
constexpr int kCDRingOrder = kShadowOrder + 5;

// --- pieces --------------------------------------------------------------------------------------

GameObject* Child(Transform& parent, const char* name, Vec3 localPosition = {}) {
    GameObject* object = GameObject::Create(name, &parent);
    object->transform().SetLocalPosition(localPosition);
    return object;
}

SpriteRenderer* AddSprite(GameObject& object, const Sprite* sprite, int order, BlendMode blend = BlendMode::alpha) {
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    renderer->blend = blend;
    return renderer;
}

// An upright sprite that leans back to face the battlefield camera; its pivot is the art's foot.
SpriteRenderer* StandingSprite(Transform& parent, const char* name, const char* path, int order) {
    GameObject* body = Child(parent, name);
    body->transform().SetLocalEulerAngles({kFacingCameraPitch, 0, 0});
    return AddSprite(*body, Resources::LoadSprite(path), order);
}

// A sprite lying in its parent's x-z plane, the top of the art towards the parent's +z.
SpriteRenderer* LyingSprite(Transform& parent, const char* name, const Sprite* sprite, int order, BlendMode blend) {
    GameObject* object = Child(parent, name);
    object->transform().SetLocalEulerAngles({90, 0, 0});
    return AddSprite(*object, sprite, order, blend);
}

// Sets the look but no points; those have to come from the component that owns the line. They are
// read in the object's local space, so the line moves with its object.
LineRenderer* AddLine(GameObject& object, float width, Color color, int order) {
    auto* line = object.AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->blend = BlendMode::additive;
    line->startWidth = line->endWidth = width;
    line->startColor = line->endColor = color;
    line->sortingOrder = order;
    return line;
}

// The core comes first on its object, so whoever looks for the object's line finds the core.
LineRenderer* GlowLine(GameObject& object, const GlowLook& look, int order) {
    LineRenderer* core = AddLine(object, look.coreWidth, look.core, order);
    auto* glow = object.AddComponent<LineGlow>();
    glow->source = core;
    glow->glow = AddLine(object, look.glowWidth, look.glow, order - 1);
    return core;
}

// --- templates -----------------------------------------------------------------------------------

GameObject* BuildGun() {
    GameObject* root = GameObject::Create("GunController");
    auto* gun = root->AddComponent<GunController>();
    gun->shootInterval = kShootInterval;
    StandingSprite(root->transform(), "GunBase", "Sprite/weapons/gunBase", kMountOrder);
    // The turret stands upright, unleaned, so its own turns and recoil stay in the ground's axes; its
    // height is stretched back by the camera's pitch.
    GameObject* turret = Child(root->transform(), "GunTop", {0, kTurretHeight, 0});
    // Seen from above at pitch p, an upright sprite looks shorter by cos p, so its height is
    // divided by that. For a pitch of 30 degrees the scale is 1 / 0.866 = 1.155, and 1.155 * 0.866
    // brings the height back to 1. The width needs no change.
    turret->transform().SetLocalScale({1, 1 / std::cos(kFacingCameraPitch * Mathf::Deg2Rad), 1});
    // One layer over the gun's base, which stands at almost the same spot and would otherwise
    // compete with it.
    gun->gunTopSprite = AddSprite(*turret, Resources::LoadSprite("Sprite/weapons/gunTop"), kMountOrder + 1);
    // The fire point hangs on the root, not on the turret, so the turret's turns, recoil and
    // stretched height do not move it.
    gun->firePoint = &Child(root->transform(), "FirePoint", kGunFirePoint)->transform();
    return root;
}

// The art lies flat with its top towards the root's +z, so turning the root about the vertical
// axis turns the visible bullet with it.
GameObject* BuildBullet() {
    GameObject* root = GameObject::Create("GunBullet");
    root->AddComponent<Bullet>()->bulletSpeed = kBulletSpeed;
    LyingSprite(root->transform(), "Sprite", Resources::LoadSprite("Sprite/weapons/bullet"), kBulletOrder,
                BlendMode::additive);
    return root;
}

GameObject* BuildMissileLauncher() {
    GameObject* root = GameObject::Create("MissileLuncher");
    auto* launcher = root->AddComponent<MissileLauncherController>();
    StandingSprite(root->transform(), "Sprite", "Sprite/weapons/missileLuncher", kBodyOrder);
    launcher->firePoint = &Child(root->transform(), "FirePoint", kLauncherFirePoint)->transform();
    return root;
}

// Built like the bullet but alpha blended: additive drawing would let the ground shine through the
// solid body.
GameObject* BuildMissile() {
    GameObject* root = GameObject::Create("Missile");
    root->AddComponent<Missile>();
    LyingSprite(root->transform(), "Sprite", Resources::LoadSprite("Sprite/weapons/missile"), kBulletOrder,
                BlendMode::alpha);
    return root;
}

GameObject* BuildLaserBullet() {
    GameObject* root = GameObject::Create("LaserBullet");
    auto* laser = root->AddComponent<LaserBullet>();
    // The two lines take four layers in a row: burn halo at kBulletOrder - 1, burn core at
    // kBulletOrder, beam halo at +1 and beam core at +2. The whole beam therefore lies over the
    // whole burn. Moving the beam to +1 would put its halo on the burn core's layer.
    laser->lineB = GlowLine(*Child(root->transform(), "LineB"), kLaserBurn, kBulletOrder);
    laser->lineA = GlowLine(*Child(root->transform(), "LineA"), kLaserBeam, kBulletOrder + 2);
    return root;
}

GameObject* BuildLightningChainBullet() {
    GameObject* root = GameObject::Create("LightningChainBullet");
    root->AddComponent<LightningChainBullet>();
    // No field is wired here, unlike in the laser. The core is the first line on the child, so a
    // search for a line meets it before the halo.
    GlowLine(*Child(root->transform(), "LightningLine"), kChain, kBulletOrder + 2);
    return root;
}

GameObject* BuildDamageValueText() {
    GameObject* root = GameObject::Create("DamageValueText");
    root->AddComponent<DamageValueText>();
    GameObject* text = Child(root->transform(), "Text");
    // The lean is on the text child, so the root can be moved in plain world axes. The lower
    // centre anchor makes the text rise from the root's position instead of being centred on it.
    text->transform().SetLocalEulerAngles({kFacingCameraPitch, 0, 0});
    auto* mesh = text->AddComponent<TextMesh>();
    mesh->fontSize = kDamageFontSize;
    mesh->characterSize = kDamageCharacterSize;
    mesh->bold = true;
    mesh->anchor = TextAnchor::LowerCenter;
    mesh->alignment = TextAlignment::Center;
    mesh->color = kDamageTextColor;
    mesh->sortingOrder = DamageValueText::kSortingOrder;
    return root;
}

// Two parts on neighbouring layers: a flat ring sprite as the track and an arc line over it that
// shows the progress. The arc sits on the unrotated root in local space, so its points are given
// in the root's axes, not in those of the tilted track.
GameObject* BuildWeaponCDIcon() {
    GameObject* root = GameObject::Create("WeaponCDPercentCircleIcon");
    auto* icon = root->AddComponent<WeaponCDIcon>();
    SpriteRenderer* track =
        LyingSprite(root->transform(), "Track", Resources::LoadSprite("Sprite/ui/cdRing"), kCDRingOrder, BlendMode::alpha);
    track->color = kCDTrackColor;
    // The icon keeps the track's transform, not its renderer, so through this field it can place
    // and scale the ring but not recolour it.
    icon->track = &track->transform();
    auto* arc = root->AddComponent<LineRenderer>();
    arc->useWorldSpace = false;
    arc->startWidth = arc->endWidth = kCDArcWidth;
    arc->startColor = arc->endColor = kCDArcColor;
    arc->sortingOrder = kCDRingOrder + 1;
    icon->arcLine = arc;
    return root;
}

}  // namespace

// Returns an object without a parent; the caller puts it under the roster and sets its position.
// The fire point is a child, so it follows the spawner there.
GameObject* BuildLaserSpawner() {
    GameObject* root = GameObject::Create("LaserSpawner");
    auto* spawner = root->AddComponent<LaserSpawnerController>();
    StandingSprite(root->transform(), "Sprite", "Sprite/weapons/laserSpawner", kBodyOrder);
    spawner->firePoint = &Child(root->transform(), "FirePoint", kLaserFirePoint)->transform();
    return root;
}

GameObject* BuildLightningFence() {
    GameObject* root = GameObject::Create("LightningFence");
    auto* fence = root->AddComponent<LightningFenceController>();
    StandingSprite(root->transform(), "Pylon", "Sprite/weapons/lightningPylon", kBodyOrder);
    // The ring has its own child on the ground glow layer, apart from the upright pylon, so the
    // line's points are not affected by the pylon's lean. The fence has no fire point; this line
    // is the one piece wired into it.
    fence->lightningLine = GlowLine(*Child(root->transform(), "Ring"), kFenceRing, kGroundGlowOrder);
    return root;
}

GameObject* BuildTeslaTower() {
    GameObject* root = GameObject::Create("TeslaTower");
    auto* tower = root->AddComponent<TeslaTowerController>();
    StandingSprite(root->transform(), "Sprite", "Sprite/weapons/teslaTower", kBodyOrder);
    // Placed at the sphere's height, 0.72 above the root, so chains start there and not at the
    // tower's foot.
    tower->firePoint = &Child(root->transform(), "FirePoint", kTeslaFirePoint)->transform();
    return root;
}

// Run this before any of these paths is loaded. Most keys are constants shared with the code that
// loads them, so the two sides cannot drift apart; the damage text uses a literal path, which has
// to be changed wherever it is used.
void RegisterWeaponTemplates() {
    Resources::RegisterTemplate(kGunTemplatePath, BuildGun);
    Resources::RegisterTemplate(kMissileLauncherTemplatePath, BuildMissileLauncher);
    Resources::RegisterTemplate(Bullet::kTemplatePath, BuildBullet);
    Resources::RegisterTemplate(MissileLauncherController::kMissileTemplatePath, BuildMissile);
    Resources::RegisterTemplate(LaserSpawnerController::kLaserTemplatePath, BuildLaserBullet);
    Resources::RegisterTemplate(TeslaTowerController::kChainTemplatePath, BuildLightningChainBullet);
    Resources::RegisterTemplate("Prefab/DamageValueText", BuildDamageValueText);
    Resources::RegisterTemplate(WeaponCDIcon::kTemplatePath, BuildWeaponCDIcon);
}

}  // namespace df
