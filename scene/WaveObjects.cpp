/*
 * Builds the objects a battle runs on: the level manager, the monster manager and the base with
 * its sprites, weapons root and life display. Templates are registered before any object is made,
 * since the life display instantiates one while it is being built. Listeners are attached last,
 * when the monster manager and the base have their fields set. The caller gets pointers to the
 * three main components.
 */
#include "scene/WaveObjects.h"

#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "scene/Listeners.h"
#include "scene/WaveArt.h"
#include "scene/WaveTemplates.h"
#include "waves/Base.h"
#include "waves/BaseLifeSlider.h"
#include "waves/LevelManager.h"
#include "waves/MonsterManager.h"
#include "waves/WaveStateDump.h"

namespace df {
namespace {

using namespace WaveArt;

// The level table has waves 0 to 15; rounds start at its first wave, in the first cycle.
constexpr int kMonsterLevelsCount = 15;
constexpr int kWaveIndexStart = 0;
constexpr int kRoundStart = 1;
constexpr const char* kFirstLevelContent = "levelContent";
constexpr bool kRandomLevelContent = true;

// Fractions of the image from its bottom-left: the base's origin falls on the middle of the
// image's width, about a third of the way up.
constexpr Vec2 kPadPivot{0.5f, 0.345f};
constexpr float kArcWidth = 0.045f;
const Color kArcColor = Color::Hex(0x5ee05a);

// Adds a sprite at the parent's origin, tilted by about 31.7 degrees. Shadow and body thus share
// one place and tilt, and the sorting order alone puts the shadow (-10) behind the body (0).
GameObject* UprightSprite(Scene& scene, const char* name, Transform& parent, const Sprite* sprite, int order) {
    GameObject* object = scene.CreateGameObject(name, &parent);
    object->transform().SetLocalEulerAngles({kFacingCameraPitch, 0, 0});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return object;
}

BaseLifeSlider* BuildLifeDisplay(Scene& scene, Transform& parent) {
    GameObject* display = scene.CreateGameObject("BaseLifeSlider", &parent);
    auto* slider = display->AddComponent<BaseLifeSlider>();
    auto* line = display->AddComponent<LineRenderer>();
    // Points are read in the display's own space, so the arc moves with the base.
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = kArcWidth;
    line->startColor = line->endColor = kArcColor;
    line->sortingOrder = kBaseArcOrder;
    slider->lifeCircleValueLine = line;
    slider->lifeSeparatorTemplate = Instantiate(Resources::LoadTemplate("Prefab/BaseLifeSeparator"), &display->transform());
    // The instance serves only as a pattern to copy, so it is switched off to keep it from showing
    // as a separator itself. The check covers an instantiation that gave nothing.
    if (slider->lifeSeparatorTemplate) slider->lifeSeparatorTemplate->SetActive(false);
    return slider;
}

}  // namespace

WaveObjects BuildWaveObjects(Scene& scene) {
    RegisterWaveTemplates();
    WaveObjects made;
    GameObject* levels = scene.CreateGameObject("LevelManager");
    made.levelManager = levels->AddComponent<LevelManager>();
    made.levelManager->levelContentName = kFirstLevelContent;
    made.levelManager->randomLevelContent = kRandomLevelContent;

    GameObject* director = scene.CreateGameObject("MonsterManager");
    made.monsterManager = director->AddComponent<MonsterManager>();
    made.monsterManager->monsterLevelsCount = kMonsterLevelsCount;
    made.monsterManager->waveIndexStart = kWaveIndexStart;
    made.monsterManager->roundStart = kRoundStart;

    GameObject* root = scene.CreateGameObject("Base");
    made.base = root->AddComponent<Base>();
    made.base->baseShadow = UprightSprite(scene, "BaseShadow", root->transform(),
                                          Resources::LoadSprite("Sprite/base/shadow"), kShadowOrder);
    // Only the body gets the pad pivot; the shadow keeps the pivot its own file declares.
    made.base->baseSelf = UprightSprite(scene, "BaseSelf", root->transform(),
                                        WaveArt::LoadSprite("Sprite/base/base", kPadPivot), kBodyOrder);
    // An empty holder directly under the base, so it does not take on the tilt of the sprites.
    made.base->weaponsRoot = scene.CreateGameObject("WeaponsRoot", &root->transform());
    made.base->baseLifeSlider = BuildLifeDisplay(scene, root->transform());
    HearWaves(*made.monsterManager);
    HearBase(*made.base);
    RegisterWaveStateDump();
    return made;
}

}  // namespace df
