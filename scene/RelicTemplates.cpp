/*
 * Builds the templates of the relic weapons and of the relic choice in code, one builder function
 * per template path. Each builder returns a root without a parent that carries the behaviour
 * component; a weapon's picture hangs on a child below it. The panel builder itself loads the
 * card's template by path and keeps a copy, so the card has to be registered by the time a panel
 * is built. Choosing a relic switches off the panel's ModalPanel and then unpauses the game.
 */
#include "scene/RelicTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameSpeedManager.h"
#include "flow/MainCanvas.h"
#include "relics/RelicBootyContainer.h"
#include "relics/RelicBootyPanel.h"
#include "flow/ModalPanel.h"
#include "scene/UIWidgets.h"
#include "scene/WaveArt.h"
#include "weapons/EnergyShieldBullet.h"
#include "weapons/EnergyShieldController.h"
#include "weapons/MushroomBomb.h"
#include "weapons/MushroomSpawnerController.h"
#include "weapons/Shuriken.h"
#include "weapons/ShurikenSpawnerController.h"
#include "weapons/StunMissile.h"
#include "weapons/StunMissileLauncher.h"
#include "weapons/TopLaserBullet.h"
#include "weapons/TopLaserController.h"

namespace df {
namespace {

using namespace WaveArt;

// --- relic weapons -------------------------------------------------------------------------------

// The stunning missile starts slow, so its random launch shows before it curves in.
constexpr float kStunMissileStartSpeed = 1;
constexpr float kShurikenSpeed = 4;
// The shield's wave covers the default gun range around the base.
constexpr float kShieldWaveScale = 2;
// The beam falls from this high above its target.
constexpr float kBeamHeight = 6;
const Color kBeamSkyColor = Color::Hex(0xff4fd8, 0.2f);
const Color kBeamGroundColor = Color::Hex(0xbff8ff);

constexpr int kGroundGlowOrder = kShadowOrder + 4;

// The pitch goes on a child, so the root's own rotation stays free for the weapon's code while the
// picture keeps its tilt relative to the root.
GameObject* SpriteChild(Transform& parent, const char* path, float pitch, int order, BlendMode blend) {
    GameObject* object = GameObject::Create("Sprite", &parent);
    object->transform().SetLocalEulerAngles({pitch, 0, 0});
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = Resources::LoadSprite(path);
    sprite->sortingOrder = order;
    sprite->blend = blend;
    return object;
}

GameObject* BuildStunMissile() {
    GameObject* root = GameObject::Create("StunedMissile");
    root->AddComponent<StunMissile>()->speed = kStunMissileStartSpeed;
    SpriteChild(root->transform(), "Sprite/weapons/stunedMissile", kFacingCameraPitch, kBulletOrder, BlendMode::additive);
    return root;
}

GameObject* BuildEnergyShieldBullet() {
    GameObject* root = GameObject::Create("EnergyShieldBullet");
    root->AddComponent<EnergyShieldBullet>();
    // A pitch of 90 about x lays the upright sprite flat on the ground. The scale below goes on
    // this child too, so the root stays at its own scale.
    GameObject* wave = SpriteChild(root->transform(), "Sprite/weapons/energyShieldWave", 90, kGroundGlowOrder,
                                   BlendMode::additive);
    wave->transform().SetLocalScale(kShieldWaveScale);
    return root;
}

GameObject* BuildMushroomBomb() {
    GameObject* root = GameObject::Create("MushRoomBomb");
    root->AddComponent<MushroomBomb>();
    // Sorted with the bodies and alpha blended, where the missile is additive and drawn at the
    // bullet order.
    SpriteChild(root->transform(), "Sprite/weapons/mushRoomBomb", kFacingCameraPitch, kBodyOrder, BlendMode::alpha);
    return root;
}

GameObject* BuildShuriken() {
    GameObject* root = GameObject::Create("Shuriken");
    root->AddComponent<Shuriken>()->shurikenSpeed = kShurikenSpeed;
    SpriteChild(root->transform(), "Sprite/weapons/shurikenBullet", 90, kBulletOrder, BlendMode::alpha);
    return root;
}

// The beam starts with no width; the strike thickens it.
GameObject* BuildTopLaserBullet() {
    GameObject* root = GameObject::Create("TopLaserBullet");
    root->AddComponent<TopLaserBullet>();
    auto* line = GameObject::Create("BeamLine", &root->transform())->AddComponent<LineRenderer>();
    // The points are relative to the line's own object, so placing the root at a target moves the
    // whole beam without touching them.
    line->useWorldSpace = false;
    line->sprite = Resources::LoadSprite("Sprite/weapons/topLaserBeam");
    line->blend = BlendMode::additive;
    line->startWidth = line->endWidth = 0;
    // The start colour belongs to the first position, 6 units up, and the end colour to the
    // second, at the ground. Swapping the two positions would put the faint 0.2 alpha end at the
    // target.
    line->startColor = kBeamSkyColor;
    line->endColor = kBeamGroundColor;
    line->sortingOrder = kBulletOrder + 1;
    line->SetPositions({{0, kBeamHeight, 0}, {0, 0, 0}});
    return root;
}

// --- the relic choice ----------------------------------------------------------------------------

constexpr Vec2 kPanelSize{1100, 580};
// At 250 apart, cards 232 wide leave a gap of 18 between neighbours.
constexpr Vec2 kCardSize{232, 320};  // the cards stand 250 apart
constexpr Vec2 kTitlePlace{0, 240};
constexpr Vec2 kTalkPlace{0, 195};
constexpr UIPlace kRefreshPlace{{0, -235}, {280, 64}};
constexpr Vec2 kIconPlace{0, 78};
// Centred at -12 and 44 high, the name spans 10 down to -34. The detail box below spans -36 to
// -152, so it starts 2 units under the name and ends 8 above the card's bottom edge at -160.
constexpr UIPlace kNamePlace{{0, -12}, {208, 44}};
constexpr UIPlace kDetailPlace{{0, -94}, {204, 116}};
constexpr int kTitleFontSize = 46;
constexpr int kTalkFontSize = 26;
// Names and details shrink to fit their card: the longest relic names run to the card's edge.
constexpr int kNameFontSize = 28, kNameSmallestFontSize = 18;
constexpr int kDetailFontSize = 20, kDetailSmallestFontSize = 14;
const Color kTitleColor = Color::Hex(0xffd45a);
const Color kNameColor = Color::Hex(0xffd45a);
const Color kDetailColor = Color::Hex(0xe6edf9);

GameObject* SizedUIObject(const char* name, Transform* parent, Vec2 size) {
    GameObject* object = CreateUIObject(name, parent);
    RectTransform::Of(*object).SetSizeDelta(size);
    return object;
}

// Passes an empty text key, so BuildLabel attaches no TextLoader: the text stays empty until other
// code writes it, and a language change does not overwrite it.
Text* Label(const char* name, Transform& parent, UIPlace place, int fontSize, Color color, bool bold) {
    Text* text = BuildLabel(name, parent, place, "", fontSize);
    text->color = color;
    text->bold = bold;
    return text;
}

// The current font size becomes the upper limit, so set fontSize before calling this. A relic
// name, for example, may then range from 28 down to 18.
void ShrinkToFit(Text& text, int smallest) {
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = smallest;
    text.resizeTextMaxSize = text.fontSize;
}

// The card face takes the pointer; everything on it lets the pointer through to the card.
GameObject* BuildRelicBootyContainer() {
    GameObject* root = SizedUIObject("RelicBootyContainer", nullptr, kCardSize);
    auto* card = root->AddComponent<RelicBootyContainer>();
    auto* face = root->AddComponent<Image>();
    face->sprite = Resources::LoadSprite("Sprite/relics/card");
    face->type = ImageType::sliced;

    GameObject* icon = SizedUIObject("relicIconImage", &root->transform(), {});
    RectTransform::Of(*icon).SetAnchoredPosition(kIconPlace);
    card->relicIconImage = icon->AddComponent<Image>();
    card->relicIconImage->raycastTarget = false;
    card->relicNameText = Label("relicNameText", root->transform(), kNamePlace, kNameFontSize, kNameColor, true);
    card->relicDetailText = Label("relicDetailText", root->transform(), kDetailPlace, kDetailFontSize, kDetailColor, false);
    // Replaces the centring from BuildLabel, so a short description starts right under the name
    // instead of floating in the middle of its box.
    card->relicDetailText->alignment = TextAnchor::UpperCenter;
    ShrinkToFit(*card->relicNameText, kNameSmallestFontSize);
    ShrinkToFit(*card->relicDetailText, kDetailSmallestFontSize);
    return root;
}

GameObject* BuildRelicBootyPanel() {
    GameObject* root = SizedUIObject("RelicBootyPanel", nullptr, kPanelSize);
    root->transform().SetLocalScale(0);  // it pops open when it wakes
    auto* panel = root->AddComponent<RelicBootyPanel>();
    auto* modal = root->AddComponent<ModalPanel>();  // the battle waits for the choice; Escape cannot skip it
    // Runs when the panel reports a choice. The captured modal sits on the same object as the
    // panel that owns the subscription. The check on GameSpeedManager lets the panel work in a
    // scene that has none.
    panel->relicChosen.Subscribe(*panel, [modal] {
        modal->SetEnabled(false);
        if (GameSpeedManager::instance) GameSpeedManager::instance->GameUnPause();
    });

    GameObject* booty = panel->bootyPanel = SizedUIObject("bootyPanel", &root->transform(), kPanelSize);
    auto* back = booty->AddComponent<Image>();
    back->sprite = Resources::LoadSprite("Sprite/ui/panel");
    back->type = ImageType::sliced;
    // Goes to BuildLabel directly because the title has a text key and follows the language; Label
    // would leave it without one.
    BuildLabel("title", booty->transform(), {kTitlePlace, {kPanelSize.x, 60}}, "relicChooseTitle", kTitleFontSize)->color =
        kTitleColor;
    // The box is 1100 - 80 = 1020 wide, which keeps 40 units free on either side of the panel.
    panel->talkContentText = Label("talkContentText", booty->transform(), {kTalkPlace, {kPanelSize.x - 80, 36}},
                                   kTalkFontSize, kDetailColor, false);
    Button* refresh = BuildButton("refreshButton", booty->transform(), kRefreshPlace, "refresh");
    refresh->onClick.AddListener([panel] { panel->RefreshButton(); });
    panel->refreshButton = &refresh->gameObject();

    // The card copy is a child of the root, beside bootyPanel and not inside it. If no copy can be
    // made, relicBootyContainerTemplate keeps its constructed value and the panel is still
    // returned.
    if (GameObject* card = Instantiate(Resources::LoadTemplate(kRelicBootyContainerTemplatePath), &root->transform()))
        panel->relicBootyContainerTemplate = card->GetComponent<RelicBootyContainer>();
    return root;
}

}  // namespace

// The paths come from the classes that own them, so a launcher and its template cannot drift
// apart. The card is registered ahead of the panel, whose builder loads it.
void RegisterRelicTemplates() {
    Resources::RegisterTemplate(StunMissileLauncher::kMissileTemplatePath, BuildStunMissile);
    Resources::RegisterTemplate(EnergyShieldController::kBulletTemplatePath, BuildEnergyShieldBullet);
    Resources::RegisterTemplate(MushroomSpawnerController::kBombTemplatePath, BuildMushroomBomb);
    Resources::RegisterTemplate(ShurikenSpawnerController::kShurikenTemplatePath, BuildShuriken);
    Resources::RegisterTemplate(TopLaserController::kStrikeTemplatePath, BuildTopLaserBullet);
    Resources::RegisterTemplate(kRelicBootyContainerTemplatePath, BuildRelicBootyContainer);
    Resources::RegisterTemplate(std::string(MainCanvas::kRelicBootyTemplate), BuildRelicBootyPanel);
}

}  // namespace df
