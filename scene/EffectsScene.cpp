/*
 * Builds a viewing scene in which fourteen effects play on a grid, each with its name next to it.
 * Slot turns an index into kEffectNames into a place, and both the labels and the spawning
 * coroutine use it, so a label stays with its effect. The templates are registered and assigned
 * while the scene is built, before EffectShowcase asks the effect manager for anything.
 */
#include "scene/EffectsScene.h"

#include <array>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "fx/EffectManager.h"
#include "scene/EffectTemplates.h"

namespace df {
namespace {
constexpr Vec3 kCameraPosition{0, 9.5f, -15.4f};
constexpr float kCameraPitch = 30;
constexpr float kViewSize = 6.6f;
constexpr float kColumnSpacing = 4, kRowSpacing = 4.4f;
constexpr int kColumns = 5;
constexpr float kRepeatSeconds = 3;
constexpr int kGroundOrder = -100, kLabelOrder = 20;
constexpr float kLabelDrop = 1.2f;  // below the effect, towards the camera
constexpr float kGroundScale = 2;   // the ground tile, enlarged to fill the wider view

// The big blasts in the back row, where they have room to rise.
constexpr std::array<std::string_view, 14> kEffectNames{
    "mushRoomExplosion",      "baseExplosionEffect", "monsterBombExplosionEffect", "missileExplosion",
    "stunedMissileExplosion", "bulletHit",           "lightningFenceHit",          "teslaTowerHitEffect",
    "topLaserHitEffect",      "digOutEffect",        "baseHittedEffect",           "shipLandedEffect",
    "bodyBloodMark",          "deadBodyPieces"};

// The tesla tower asks for its hit laid flat; the other callers pass no rotation.
Quat RotationAskedFor(std::string_view name) {
    return name == "teslaTowerHitEffect" ? Quat::Euler(-90, 0, 0) : Quat::identity();
}

// Centres the grid on the origin, with row 0 farthest from the camera. Fourteen names in five
// columns make (14 + 4) / 5 = 3 rows. Index 0 gives column -2 and row -1, so (-8, 0, 4.4); index
// 13 gives column 1 and row 1, so (4, 0, -4.4).
Vec3 Slot(size_t index) {
    const size_t rows = (kEffectNames.size() + kColumns - 1) / kColumns;
    const float column = float(index % kColumns) - float(kColumns - 1) * 0.5f;
    const float row = float(index / kColumns) - float(rows - 1) * 0.5f;
    return {column * kColumnSpacing, 0, -row * kRowSpacing};
}

class EffectShowcase : public Component {
public:
    void Start() override { StartCoroutine(SpawnForever()); }

private:
    // Spawns before it waits, so the first batch does not come three seconds late. The wait is a
    // fixed time: an effect that lasts longer can still be running when its next copy is asked
    // for.
    Routine SpawnForever() {
        for (;;) {
            for (size_t i = 0; i < kEffectNames.size(); ++i)
                EffectManager::instance->SpawnEffect(kEffectNames[i], Slot(i), RotationAskedFor(kEffectNames[i]));
            co_await Wait(kRepeatSeconds);
        }
    }
};

void AddLabel(Scene& scene, std::string_view name, Vec3 at) {
    GameObject* object = scene.CreateGameObject(std::string(name) + " label");
    object->transform().SetPosition(at + Vec3{0, 0, -kLabelDrop});
    // The same pitch as the camera, so the text faces it squarely.
    object->transform().SetRotation(Quat::Euler(kCameraPitch, 0, 0));
    auto* text = object->AddComponent<TextMesh>();
    text->text = std::string(name);
    text->fontSize = 32;
    text->characterSize = 0.06f;
    text->anchor = TextAnchor::UpperCenter;
    text->alignment = TextAlignment::Center;
    text->color = Color::Hex(0xb3c0dc, 0.8f);
    text->sortingOrder = kLabelOrder;
}
}  // namespace

void BuildEffectsScene(Scene& scene) {
    RegisterEffectTemplates();

    GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->transform().SetPosition(kCameraPosition);
    camera->transform().SetRotation(Quat::Euler(kCameraPitch, 0, 0));
    camera->AddComponent<Camera>()->orthographicSize = kViewSize;

    GameObject* ground = scene.CreateGameObject("ground");
    ground->transform().SetRotation(Quat::Euler(90, 0, 0));
    auto* groundSprite = ground->AddComponent<SpriteRenderer>();
    groundSprite->sprite = Resources::LoadSprite("Sprite/space/planetGround");
    groundSprite->sortingOrder = kGroundOrder;
    ground->transform().SetLocalScale(kGroundScale);

    GameObject* managers = scene.CreateGameObject("EffectManager");
    // The manager has its templates before the showcase that spawns them is added.
    AssignEffectTemplates(*managers->AddComponent<EffectManager>());
    managers->AddComponent<EffectShowcase>();

    for (size_t i = 0; i < kEffectNames.size(); ++i) AddLabel(scene, kEffectNames[i], Slot(i));
}

}  // namespace df
