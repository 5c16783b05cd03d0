#include "scene/VoyageObjects.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/input/ClickArea.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "flow/ChildShip.h"
#include "flow/ShipGoButton.h"
#include "flow/ShipUpgradeButton.h"
#include "flow/SpaceRoot.h"
#include "flow/Star.h"
#include "flow/StarsRoot.h"
#include "flow/VoyageStateDump.h"
#include "fx/MainCam.h"
#include "text/TextLoader.h"

namespace df {
namespace {

// The camera rests pitched down so the battlefield's spawn circle fits; the space view faces it.
constexpr float kCameraPitch = 30;
const Color kSpaceBlue = Color::Hex(0x050a1e);

// The space view is laid out in planes facing the mothership camera, this far in front of it; the
// mothership's plane passes through z = 0, the depth of the base.
constexpr float kMotherShipDepth = 17.78f;
constexpr float kStarsDepth = 40;
constexpr float kBackgroundDepth = 60;
constexpr Vec2 kMotherShipOffset{0, -0.3f};  // the camera starts a little below its rest height
constexpr float kBackgroundScale = 1.25f;  // covers the framing from both camera heights

// Points on the mothership's image, in world units from its centre.
constexpr Vec2 kHangingPoint{0.20f, -1.52f};
constexpr Vec2 kDiamondStore{-0.70f, 1.14f};
constexpr Vec2 kEngineNozzle{-4.86f, 0.02f};
constexpr Vec2 kFlameRoot{1, 0.5f};  // the flame trails left from its right edge
// Off the nose, above the row where the dialogue bubbles stand, so a line never hides them.
constexpr Vec2 kShipGoButtonAt{5.4f, -1.0f};
constexpr Vec2 kShipUpgradeButtonAt{6.9f, -1.0f};
constexpr float kShipButtonSize = 1.1f;
constexpr float kShipButtonCaptionY = -0.62f;
constexpr int kShipButtonCaptionFontSize = 30;
constexpr float kShipButtonCaptionCharacterSize = 0.1f;
const Color kShipButtonCaptionColor = Color::Hex(0xffe9a8);
constexpr float kShipButtonIconShare = 0.6f;

// Stars across the 50-unit band the field wraps around.
constexpr int kStarCount = 80;
constexpr float kStarBandHalfWidth = 25, kStarBandHalfHeight = 7.5f;
constexpr float kSmallestStar = 0.5f, kLargestStar = 1.6f;
constexpr float kStarStreakPerSpeed = 0.15f;  // a star at full sailing speed is a streak some eight widths long

// Child ship: its click area, nozzle and braking flames.
constexpr Vec2 kShipClickArea{0.9f, 1.1f};
constexpr Vec2 kShipNozzle{0, -0.36f};
constexpr Vec2 kBrakingNozzles[] = {{-0.22f, 0.2f}, {0.22f, 0.2f}};
constexpr float kBrakingFlameScale = 0.55f;
constexpr Vec2 kFlameTop{0.5f, 1};

constexpr float kEngineFlameRate = 20;  // particles per second at full speed
constexpr float kGroundTile = 16;
constexpr int kGroundTilesEachSide = 1;

constexpr int kBackgroundOrder = -200, kStarOrder = -150, kGroundOrder = -100, kFlameOrder = -1,
              kMotherShipOrder = 0, kChildShipOrder = 1, kButtonOrder = 5;

// Starts the scene with the child ship already down: it launches and the landing is skipped, as a
// click on the flying ship does. Made last, so the rest of the scene has started.
class LandedStart : public Component {
public:
    void Start() override {
        if (ChildShip::instance) ChildShip::instance->ShipGO();
        if (SpaceRoot::instance) SpaceRoot::instance->SkipLandingAnimation();
    }
};

Quat Facing() { return Quat::Euler(kCameraPitch, 0, 0); }

Vec3 InFrontOfMotherShipCamera(float depth, Vec2 offset = {}) {
    return MainCam::kMotherShipPos + Facing() * Vec3{offset.x, offset.y, depth};
}

// A sprite on its own child object, placed so that the point `pivot` of the image (fractions from the
// bottom-left) sits at `at` in the parent, whatever pivot the file declares.
SpriteRenderer* AddSprite(Scene& scene, Transform& parent, const std::string& path, int order,
                          Vec2 pivot = {0.5f, 0.5f}, Vec2 at = {}) {
    const Sprite* sprite = Resources::LoadSprite("Sprite/" + path);
    GameObject* object = scene.CreateGameObject(path, &parent);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    const Vec2 size = renderer->size();
    if (sprite)
        object->transform().SetLocalPosition(
            {at.x + (sprite->pivot.x - pivot.x) * size.x, at.y + (sprite->pivot.y - pivot.y) * size.y, 0});
    return renderer;
}

GameObject* Point(Scene& scene, const char* name, Transform& parent, Vec2 at) {
    GameObject* point = scene.CreateGameObject(name, &parent);
    point->transform().SetLocalPosition(Vec3(at));
    return point;
}

void BuildCamera(Scene& scene) {
    GameObject* object = scene.CreateGameObject("Main Camera");
    object->transform().SetPosition(MainCam::kMotherShipPos);
    object->transform().SetRotation(Facing());
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = MainCam::kNormalTreeSize;
    camera->backgroundColor = kSpaceBlue;
    auto* cam = object->AddComponent<MainCam>();
    cam->upgradeTreeManagerRoot = scene.Find("UpdateManagerRoot");
    if (!cam->upgradeTreeManagerRoot) LogWarning("voyage: no UpdateManagerRoot, the tree will not follow the zoom");
}

void BuildStars(Scene& scene, Transform& spaceRoot, GameObject* motherShipFlame) {
    GameObject* object = scene.CreateGameObject("StarsRoot", &spaceRoot);
    object->transform().SetPosition(InFrontOfMotherShipCamera(kStarsDepth));
    object->transform().SetRotation(Facing());
    for (int i = 0; i < kStarCount; ++i) {
        GameObject* star = scene.CreateGameObject("Star", &object->transform());
        star->transform().SetLocalPosition({Random::Range(-kStarBandHalfWidth, kStarBandHalfWidth),
                                            Random::Range(-kStarBandHalfHeight, kStarBandHalfHeight), 0});
        star->transform().SetLocalScale(Random::Range(kSmallestStar, kLargestStar));
        AddSprite(scene, star->transform(), "space/star", kStarOrder)->blend = BlendMode::additive;
        star->AddComponent<Star>()->streakPerSpeed = kStarStreakPerSpeed;
    }
    auto* stars = object->AddComponent<StarsRoot>();
    stars->thisStarState = StarsRoot::starsState::stop;  // the opening switches it to moving
    stars->motherShipFireEffect = motherShipFlame;
}

ParticleSystem* AddExhaust(Scene& scene, Transform& parent, const char* name, float rate, float size) {
    GameObject* object = scene.CreateGameObject(name, &parent);
    object->transform().SetLocalEulerAngles({0, -90, 0});  // emits to the left, away from the nozzle
    auto* exhaust = object->AddComponent<ParticleSystem>();
    exhaust->rateOverTime = rate;
    exhaust->startLifetime = {0.3f, 0.6f};
    exhaust->startSpeed = {2, 4};
    exhaust->startSize = {size * 0.5f, size};
    exhaust->angle = 10;
    exhaust->radius = 0.1f;
    exhaust->sizeOverLifetimeEnd = 0.2f;
    exhaust->SetColorOverLifetime(Color::Hex(0xbff8ff), Color::Hex(0x4fe3ff, 0));
    exhaust->blend = BlendMode::additive;
    exhaust->sortingOrder = kFlameOrder;
    return exhaust;
}

struct MotherShipPoints {
    GameObject* hanging = nullptr;
    GameObject* store = nullptr;
    GameObject* engineFlame = nullptr;
};

MotherShipPoints BuildMotherShip(Scene& scene, Transform& spaceRoot) {
    GameObject* ship = scene.CreateGameObject("MotherShip", &spaceRoot);
    ship->transform().SetPosition(InFrontOfMotherShipCamera(kMotherShipDepth, kMotherShipOffset));
    ship->transform().SetRotation(Facing());
    AddSprite(scene, ship->transform(), "space/motherShip", kMotherShipOrder);
    GameObject* flame = Point(scene, "EngineFlame", ship->transform(), kEngineNozzle);
    AddSprite(scene, flame->transform(), "space/motherShipFlame", kFlameOrder, kFlameRoot)->blend = BlendMode::additive;
    AddExhaust(scene, flame->transform(), "Exhaust", kEngineFlameRate, 0.5f);
    flame->SetActive(false);
    return {Point(scene, "ChildShipHangingPos", ship->transform(), kHangingPoint),
            Point(scene, "MotherShipLibrary", ship->transform(), kDiamondStore), flame};
}

// A round button on the mothership's plane with an icon and a click area.
// A mothership button says what it does under it, in the player's language.
GameObject* MotherShipButton(Scene& scene, Transform& spaceRoot, const char* name, const char* icon, Vec2 at,
                             std::string_view textKey) {
    GameObject* button = scene.CreateGameObject(name, &spaceRoot);
    button->transform().SetPosition(InFrontOfMotherShipCamera(kMotherShipDepth, at));
    button->transform().SetRotation(Facing());
    SpriteRenderer* back = AddSprite(scene, button->transform(), "ui/buttonRound", kButtonOrder);
    back->gameObject().transform().SetLocalScale(kShipButtonSize / std::max(back->size().x, 0.01f));
    SpriteRenderer* picture = AddSprite(scene, button->transform(), icon, kButtonOrder + 1);
    picture->gameObject().transform().SetLocalScale(kShipButtonIconShare * kShipButtonSize /
                                                    std::max(picture->size().x, 0.01f));
    button->AddComponent<BoxCollider2D>()->size = {kShipButtonSize, kShipButtonSize};
    GameObject* caption = scene.CreateGameObject("Caption", &button->transform());
    caption->transform().SetLocalPosition({0, kShipButtonCaptionY, 0});
    auto* text = caption->AddComponent<TextMesh>();
    text->fontSize = kShipButtonCaptionFontSize;
    text->characterSize = kShipButtonCaptionCharacterSize;
    text->anchor = TextAnchor::UpperCenter;
    text->alignment = TextAlignment::Center;
    text->color = kShipButtonCaptionColor;
    caption->AddComponent<TextLoader>()->textKey = std::string(textKey);
    return button;
}

GameObject* Flame(Scene& scene, Transform& parent, const char* name, Vec2 at, float scale) {
    GameObject* flame = Point(scene, name, parent, at);
    flame->transform().SetLocalScale(scale);
    AddSprite(scene, flame->transform(), "space/childShipFlame", kChildShipOrder - 1, kFlameTop)->blend =
        BlendMode::additive;
    flame->SetActive(false);
    return flame;
}

void BuildChildShip(Scene& scene, Transform& spaceRoot, MotherShipPoints points) {
    GameObject* object = scene.CreateGameObject("ChildShip", &spaceRoot);
    object->transform().SetPosition(points.hanging->transform().position());
    AddSprite(scene, object->transform(), "space/childShip", kChildShipOrder);
    object->AddComponent<BoxCollider2D>()->size = kShipClickArea;
    GameObject* sound = scene.CreateGameObject("EngineSound", &object->transform());
    auto* audio = sound->AddComponent<AudioSource>();
    audio->clip = Resources::LoadClip("Clips/childShipEngine");
    audio->loop = true;
    auto* ship = object->AddComponent<ChildShip>();
    ship->childShipHangingPos = points.hanging;
    ship->motherShipLibrary = points.store;
    ship->engineFireEffect = Flame(scene, object->transform(), "EngineFire", kShipNozzle, 1);
    for (Vec2 at : kBrakingNozzles)
        ship->slowDownFireEffects.push_back(Flame(scene, object->transform(), "SlowDownFire", at, kBrakingFlameScale));
}

void BuildGround(Scene& scene) {
    GameObject* ground = scene.CreateGameObject("PlanetGround");
    for (int x = -kGroundTilesEachSide; x <= kGroundTilesEachSide; ++x)
        for (int z = -kGroundTilesEachSide; z <= kGroundTilesEachSide; ++z) {
            SpriteRenderer* tile = AddSprite(scene, ground->transform(), "space/planetGround", kGroundOrder);
            tile->gameObject().transform().SetLocalPosition({float(x) * kGroundTile, 0, float(z) * kGroundTile});
            tile->gameObject().transform().SetLocalEulerAngles({90, 0, 0});
        }
}

}  // namespace

void BuildVoyageObjects(Scene& scene) {
    RegisterVoyageStateDump();
    BuildCamera(scene);
    BuildGround(scene);

    GameObject* root = scene.CreateGameObject("SpaceRoot");
    GameObject* sky = scene.CreateGameObject("Background", &root->transform());
    sky->transform().SetPosition(InFrontOfMotherShipCamera(kBackgroundDepth));
    sky->transform().SetRotation(Facing());
    sky->transform().SetLocalScale(kBackgroundScale);
    AddSprite(scene, sky->transform(), "space/background", kBackgroundOrder);
    const MotherShipPoints points = BuildMotherShip(scene, root->transform());
    BuildStars(scene, root->transform(), points.engineFlame);
    GameObject* shipGoButton =
        MotherShipButton(scene, root->transform(), "ShipGoButton", "ui/iconNext", kShipGoButtonAt, "launch");
    shipGoButton->AddComponent<ShipGoButton>();
    GameObject* shipUpgradeButton =
        MotherShipButton(scene, root->transform(), "ShipUpgradeButton", "ui/iconUpgrade", kShipUpgradeButtonAt,
                             "upgrade");
    shipUpgradeButton->AddComponent<ShipUpgradeButton>();
    BuildChildShip(scene, root->transform(), points);
    auto* space = root->AddComponent<SpaceRoot>();
    space->shipGoButton = shipGoButton;
    space->shipUpgradeButton = shipUpgradeButton;
}

void AddLandedStart(Scene& scene) { scene.CreateGameObject("LandedStart")->AddComponent<LandedStart>(); }

}  // namespace df
