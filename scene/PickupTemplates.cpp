#include "scene/PickupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "fx/GetMineralValueText.h"
#include "mining/Coin.h"
#include "mining/DiamondInSpace.h"
#include "mining/PickupStateDump.h"
#include "scene/WaveArt.h"
#include "waves/DiamondDrop.h"

namespace df {
namespace {

using namespace WaveArt;

// A coin's first direction starts from the template's own position. At the origin the burst is
// straight up plus the random half-unit spread, so coins fountain out of the monster evenly.
constexpr Vec3 kCoinTemplatePosition = Vec3::zero();
constexpr Vec2 kFeetPivot{0.5f, 0};
constexpr int kSpaceDiamondOrder = 30;  // over the mothership

// The delivery label: warm gold and diamond cyan of the palette, lifted clear of the base's roof.
const Color kGoldTextColor = Color::Hex(0xffd45a);
const Color kDiamondTextColor = Color::Hex(0x4fe3ff);
constexpr Vec3 kMineralTextLift{0, 1.25f, 0};
constexpr float kMineralTextSize = 0.05f;
constexpr int kMineralFontSize = 64;

// An upright sprite under a child that leans back to face the camera; spins go on the sprite.
SpriteRenderer* FacingSprite(GameObject& root, const Sprite* sprite, int order) {
    GameObject* body = GameObject::Create("Body", &root.transform());
    body->transform().SetLocalEulerAngles({kFacingCameraPitch, 0, 0});
    GameObject* object = GameObject::Create("Sprite", &body->transform());
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return renderer;
}

GameObject* BuildCoin() {
    GameObject* root = GameObject::Create("Coin");
    root->transform().SetPosition(kCoinTemplatePosition);
    FacingSprite(*root, Resources::LoadSprite("Sprite/pickups/coin"), kBulletOrder);
    root->AddComponent<Coin>();
    return root;
}

GameObject* BuildDiamondDrop() {
    GameObject* root = GameObject::Create("DiamondDrop");
    FacingSprite(*root, WaveArt::LoadSprite("Sprite/pickups/diamondDrop", kFeetPivot), kBodyOrder);
    root->AddComponent<DiamondDrop>();
    return root;
}

GameObject* BuildDiamondInSpace() {
    GameObject* root = GameObject::Create("diamondInSpace");
    FacingSprite(*root, Resources::LoadSprite("Sprite/pickups/diamond"), kSpaceDiamondOrder);
    root->AddComponent<DiamondInSpace>();
    return root;
}

GameObject* BuildMineralValueText() {
    GameObject* root = GameObject::Create("GetMineralValueText");
    GameObject* body = GameObject::Create("Body", &root->transform());
    body->transform().SetLocalPosition(kMineralTextLift);
    body->transform().SetLocalEulerAngles({kFacingCameraPitch, 0, 0});
    auto* text = GameObject::Create("Text", &body->transform())->AddComponent<TextMesh>();
    text->fontSize = kMineralFontSize;
    text->characterSize = kMineralTextSize;
    text->bold = true;
    text->anchor = TextAnchor::LowerCenter;
    text->alignment = TextAlignment::Center;
    text->sortingOrder = kTextOrder;
    auto* label = root->AddComponent<GetMineralValueText>();
    label->valueText = text;
    label->goldColor = kGoldTextColor;
    label->diamondColor = kDiamondTextColor;
    return root;
}

}  // namespace

void RegisterPickupTemplates() {
    Resources::RegisterTemplate("Prefab/Coin", BuildCoin);
    Resources::RegisterTemplate("Prefab/DiamondDrop", BuildDiamondDrop);
    Resources::RegisterTemplate("Prefab/diamondInSpace", BuildDiamondInSpace);
    Resources::RegisterTemplate("Prefab/GetMineralValueText", BuildMineralValueText);
    RegisterPickupStateDump();
}

}  // namespace df
