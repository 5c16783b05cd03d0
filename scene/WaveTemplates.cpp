/*
 * Turns the monster data files into spawnable templates and registers builders for the smaller
 * objects of the waves. Each XML text is parsed and checked into a MonsterTemplateData, which a
 * registered lambda keeps by value; BuildMonster then assembles the object from that copy when the
 * builder runs. A file that fails a check is logged and skipped, and the rest still register. The
 * other builders take no data and sit under fixed "Prefab/" paths, and the life bar's builder
 * looks one of them up, so the registration has to come before the first spawn.
 */
#include "scene/WaveTemplates.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <pugixml.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "scene/PickupTemplates.h"
#include "scene/WaveArt.h"
#include "waves/LifeSlider.h"
#include "waves/Monster.h"
#include "waves/MonsterBomb.h"
#include "waves/MonsterDig.h"
#include "waves/MonsterOX.h"
#include "waves/MonsterShooter.h"
#include "waves/MonsterShooterBullet.h"

namespace df {
namespace {

using namespace WaveArt;

// Pivots are fractions of the sprite's size: centred across and on the bottom edge, so a monster's
// root position is where its feet stand.
constexpr Vec2 kFeetPivot{0.5f, 0};
constexpr Vec2 kPadPivot{0.5f, 0.345f};  // the base's and the ruin's pad centre
constexpr float kShadowShare = 0.9f;      // of the sprite's width
constexpr float kLifeBarScale = 0.8f;     // a full-size bar is 0.8 units wide
const Color kLifeBarFill = Color::Hex(0x5ee05a);
const Color kLifeBarTrail = Color::Hex(0xfff1e0);

// --- data files ---------------------------------------------------------------------------------

std::optional<float> ReadFloat(const pugi::xml_node& node, const char* name, std::string_view file, bool& ok) {
    // An absent attribute gives nullopt and leaves ok alone, so the kind's default stays in force.
    // A malformed one clears ok, which is not set back to true here, so one flag can be passed
    // through a whole run of reads.
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(attribute.value(), &end);
    // strtof leaves end at the start when it finds no number and otherwise at the first character
    // it did not use, so "" and "1.5x" both fail. The finite check catches "inf", "nan" and values
    // too big for a float, such as "1e50", which come back as infinity.
    if (end == attribute.value() || *end != '\0' || !std::isfinite(value)) {
        LogWarningf("monster \"{}\": {}=\"{}\" is not a number", file, name, attribute.value());
        ok = false;
    }
    // A rejected value is still returned; the caller drops the whole record once ok is false.
    return value;
}

// The match is case-sensitive. Keep this list in step with AddMonster: a kind accepted here but
// not handled there would be built as a plain Monster.
bool KnownKind(const std::string& kind) {
    return kind == "Monster" || kind == "MonsterBomb" || kind == "MonsterDig" || kind == "MonsterOX" ||
           kind == "MonsterShooter";
}

// "Monster" itself is handled by the last line, which also catches a kind that reached
// RegisterMonsterTemplate without passing through the parser. The common base pointer lets
// BuildMonster set the shared values once for every kind.
Monster* AddMonster(GameObject& root, const std::string& kind) {
    if (kind == "MonsterBomb") return root.AddComponent<MonsterBomb>();
    if (kind == "MonsterDig") return root.AddComponent<MonsterDig>();
    if (kind == "MonsterOX") return root.AddComponent<MonsterOX>();
    if (kind == "MonsterShooter") return root.AddComponent<MonsterShooter>();
    return root.AddComponent<Monster>();
}

// --- builders -------------------------------------------------------------------------------------

SpriteRenderer* AddSprite(Transform& parent, const char* name, const Sprite* sprite, int order) {
    GameObject* object = GameObject::Create(name, &parent);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return renderer;
}

// A child that leans back to face the camera; upright sprites go under it.
Transform& FacingCamera(Transform& parent) {
    // The lean goes on a child, so the root keeps the ground's axes and the component on it can
    // move without the tilt mixed in.
    GameObject* body = GameObject::Create("Body", &parent);
    body->transform().SetLocalEulerAngles({kFacingCameraPitch, 0, 0});
    return body->transform();
}

// Values absent from the data are not written, so the defaults of the chosen component class
// survive.
GameObject* BuildMonster(const std::string& name, const MonsterTemplateData& data) {
    GameObject* root = GameObject::Create(name);
    Monster* monster = AddMonster(*root, data.kind);
    if (data.lifeMax) monster->lifeMax = *data.lifeMax;
    if (data.speed) monster->speed = *data.speed;
    if (data.attackSpeed) monster->attackSpeed = *data.attackSpeed;
    if (data.monsterValue) monster->monsterValue = *data.monsterValue;
    if (data.scalingSpeed) monster->scalingSpeed = *data.scalingSpeed;
    if (data.scalingAmplitude) monster->scalingAmplitude = *data.scalingAmplitude;
    // The cast is null for the other kinds, so these two attributes are accepted in their files
    // but have no effect.
    if (auto* shooter = dynamic_cast<MonsterShooter*>(monster)) {
        if (data.distanceFromGunRadius) shooter->distanceFromGunRadius = *data.distanceFromGunRadius;
        if (data.attackInterval) shooter->attackInterval = *data.attackInterval;
    }
    // Loaded with the same feet pivot as the first look, so exchanging the two sprites does not
    // shift the monster on the ground.
    monster->level2Sprite = WaveArt::LoadSprite(data.level2Sprite, kFeetPivot);

    Transform& body = FacingCamera(root->transform());
    const Sprite* look = WaveArt::LoadSprite(data.level1Sprite, kFeetPivot);
    // The art faces right; unturned, a monster faces the base from the +x side.
    AddSprite(body, "Sprite", look, kBodyOrder)->flipX = true;
    // The shadow is sized from the look, so without a loaded look there is none.
    if (data.shadow && look) {
        SpriteRenderer* shadow = AddSprite(body, "Shadow", Resources::LoadSprite("Sprite/common/shadow"), kShadowOrder);
        // Scales the shadow to 0.9 of the look's width whatever its own size: a look 1.2 wide and
        // a shadow sprite 0.6 wide give 0.9 * 1.2 / 0.6 = 1.8, drawn 1.08 wide. A missing shadow
        // sprite divides by 1 instead of being dereferenced.
        shadow->transform().SetLocalScale(kShadowShare * look->width / (shadow->sprite ? shadow->sprite->width : 1));
    }
    return root;
}

// The layers are stacked by sorting order: frame, trail at +1, fill at +2 and ticks at +3. The
// trail therefore shows just where the fill is shorter than it. Lean and scale sit on the root, so
// the bars inherit both.
GameObject* BuildLifeSlider() {
    GameObject* root = GameObject::Create("LifeSlider");
    root->transform().SetLocalEulerAngles({kFacingCameraPitch, 0, 0});
    root->transform().SetLocalScale({kLifeBarScale, kLifeBarScale, 1});
    auto* frame = root->AddComponent<SpriteRenderer>();  // the dark back, on the bar itself
    frame->sprite = Resources::LoadSprite("Sprite/lifeBar/frame");
    frame->sortingOrder = kLifeBarOrder;
    auto* slider = root->AddComponent<LifeSlider>();
    const Sprite* bar = Resources::LoadSprite("Sprite/lifeBar/bar");
    slider->lifeSlow = AddSprite(root->transform(), "LifeSlow", bar, kLifeBarOrder + 1);
    slider->lifeSlow->color = kLifeBarTrail;
    slider->greenPart = AddSprite(root->transform(), "GreenPart", bar, kLifeBarOrder + 2);
    slider->greenPart->color = kLifeBarFill;
    // RegisterWaveTemplates registers this path ahead of the life bar itself, so the lookup finds
    // it whenever this builder runs.
    slider->separatorTemplate = Resources::LoadTemplate("Prefab/LifeSliderSeparator");
    return root;
}

GameObject* BuildLifeSliderSeparator() {
    GameObject* tick = GameObject::Create("Separator");
    auto* renderer = tick->AddComponent<SpriteRenderer>();
    renderer->sprite = Resources::LoadSprite("Sprite/lifeBar/tick");
    renderer->sortingOrder = kLifeBarOrder + 3;
    return tick;
}

GameObject* BuildShooterBullet() {
    GameObject* root = GameObject::Create("MonsterShooterBullet");
    root->AddComponent<MonsterShooterBullet>();
    AddSprite(FacingCamera(root->transform()), "Sprite", Resources::LoadSprite("Sprite/monsters/shooterBullet"),
              kBulletOrder);
    return root;
}

// The pivot lies 34.5% up the art, at the pad's centre, so a ruin put at the base's position
// covers the same spot.
GameObject* BuildRuin() {
    GameObject* root = GameObject::Create("BaseDestroyedRuin");
    AddSprite(FacingCamera(root->transform()), "Sprite", WaveArt::LoadSprite("Sprite/base/ruin", kPadPivot),
              kBodyOrder);
    return root;
}

GameObject* BuildBaseLifeSeparator() {
    GameObject* tick = GameObject::Create("LifeSeparator");
    auto* line = tick->AddComponent<LineRenderer>();
    // Local points follow the tick's own transform, so placing and turning the tick is enough to
    // set it anywhere on the arc.
    line->useWorldSpace = false;
    line->SetPositions({{0, 0, -0.06f}, {0, 0, 0.06f}});  // across the arc, along the radius
    line->startWidth = line->endWidth = 0.025f;
    line->startColor = line->endColor = Color::Hex(0x050a1e);
    line->sortingOrder = kBaseArcOrder + 1;
    return tick;
}

}  // namespace

// Broken XML or a missing root element ends the parse at once. After that, problems are gathered
// in ok and the reading goes on, so a file with several bad values has them all logged in one run.
std::optional<MonsterTemplateData> ParseMonsterTemplate(std::string_view xml, std::string_view name) {
    pugi::xml_document doc;
    if (const auto parsed = doc.load_buffer(xml.data(), xml.size()); !parsed) {
        LogWarningf("monster \"{}\": {}", name, parsed.description());
        return std::nullopt;
    }
    const pugi::xml_node node = doc.child("monster");
    if (!node) {
        LogWarningf("monster \"{}\": no <monster> element", name);
        return std::nullopt;
    }
    MonsterTemplateData data;
    bool ok = true;
    data.kind = node.attribute("kind").as_string("Monster");
    if (!KnownKind(data.kind)) {
        LogWarningf("monster \"{}\": unknown kind \"{}\"", name, data.kind);
        ok = false;
    }
    if (const pugi::xml_attribute life = node.attribute("lifeMax")) {
        int value = 0;
        const std::string_view text = life.value();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars takes no leading space or plus sign and reports overflow as an error. The end
        // check refuses "3.5", where reading stops at the point, and the last test refuses "0" and
        // "-4", which do parse.
        if (error != std::errc() || end != text.data() + text.size() || value < 1) {
            LogWarningf("monster \"{}\": lifeMax=\"{}\" is not a whole number of at least 1", name, text);
            ok = false;
        }
        data.lifeMax = value;
    }
    data.speed = ReadFloat(node, "speed", name, ok);
    data.attackSpeed = ReadFloat(node, "attackSpeed", name, ok);
    data.monsterValue = ReadFloat(node, "monsterValue", name, ok);
    data.scalingSpeed = ReadFloat(node, "scalingSpeed", name, ok);
    data.scalingAmplitude = ReadFloat(node, "scalingAmplitude", name, ok);
    data.distanceFromGunRadius = ReadFloat(node, "distanceFromGunRadius", name, ok);
    data.attackInterval = ReadFloat(node, "attackInterval", name, ok);
    data.level1Sprite = node.attribute("level1Sprite").as_string();
    data.level2Sprite = node.attribute("level2Sprite").as_string();
    // An absent attribute means a shadow. pugixml judges by the first character: 1, t, T, y or Y
    // is true and anything else is false.
    data.shadow = node.attribute("shadow").as_bool(true);
    // The first look is required, while a missing level2Sprite passes without a message.
    if (data.level1Sprite.empty()) {
        LogWarningf("monster \"{}\": no level1Sprite", name);
        ok = false;
    }
    if (!ok) return std::nullopt;
    return data;
}

void RegisterMonsterTemplate(const std::string& name, const MonsterTemplateData& data) {
    // The captures are copies because the builder outlives the caller's arguments; in
    // RegisterWaveTemplates the data is gone after each turn of the loop.
    Resources::RegisterTemplate("Monsters/" + name, [name, data] { return BuildMonster(name, data); });
}

void RegisterWaveTemplates() {
    // The file's name is both the template's key and the label in the log lines.
    for (const TextAsset* file : Resources::LoadAllText("Monsters"))
        if (auto data = ParseMonsterTemplate(file->text, file->name)) RegisterMonsterTemplate(file->name, *data);
    Resources::RegisterTemplate("Prefab/LifeSliderSeparator", BuildLifeSliderSeparator);
    Resources::RegisterTemplate("Prefab/LifeSlider", BuildLifeSlider);
    Resources::RegisterTemplate("Prefab/MonsterBullets/MonsterShooterBullet", BuildShooterBullet);
    RegisterPickupTemplates();
    Resources::RegisterTemplate("Prefab/BaseDestroyedRuin", BuildRuin);
    Resources::RegisterTemplate("Prefab/BaseLifeSeparator", BuildBaseLifeSeparator);
}

}  // namespace df
