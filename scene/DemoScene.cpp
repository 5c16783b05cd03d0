/*
 * Builds a scene that runs by itself: a battlefield around the world origin and a space view high
 * above it, both made every time, with the chosen view deciding just where the camera stands. The
 * builder functions create objects once, then small components move them each frame. DemoSpawner
 * keeps adding monsters on a circle, DemoMonster walks them to the origin, and DemoTower picks the
 * closest one in range, draws the bolt, spawns the gold text and coin and calls the monster's Die.
 * Bursts, texts and coins remove themselves when they finish. Sprites and cameras share one pitch,
 * so the flat pictures face the view squarely.
 */
#include "scene/DemoScene.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace df {
namespace {

// The camera framings of the game, and the rest rotation that shows the whole spawn circle.
constexpr Vec3 kBattleFieldCamera{0, 9.5f, -15.4f};
// This camera stands 31.78 units higher than the battlefield one. Along the tilted view's up
// direction that is about 27.5 units, far more than the two half heights of 4 and 6.65 together,
// so the framings do not overlap.
constexpr Vec3 kMotherShipCamera{0, 41.28f, -15.4f};
constexpr float kCameraPitch = 30;
// Serves as the tower's reach, the radius of the drawn ring and the battlefield camera's
// orthographic size, so a change moves all three, and the spawn circle too.
constexpr float kGunRange = 4;
// Comes to 6.5, so monsters start 2.5 units outside the tower's reach.
constexpr float kSpawnRadius = kGunRange + 2.5f;
constexpr float kMotherShipViewSize = 6.65f;

constexpr float kGroundTile = 16;  // world units of one planet ground tile
// Higher orders draw over lower ones: ground, ring, shadows, then the bodies at 0, effects and
// text. The space view uses -200 and -150 for its sky and stars, below all of these.
constexpr int kGroundOrder = -100, kRingOrder = -50, kShadowOrder = -10, kEffectOrder = 10, kTextOrder = 20;
// A monster this close to the origin has reached the base and blows up.
constexpr float kStrikeRadius = 0.9f;
constexpr float kSpawnInterval = 0.45f;
// The bolt shows for 0.2 of each 0.4 seconds, so steady fire still blinks.
constexpr float kZapInterval = 0.4f, kZapShown = 0.2f;
constexpr int kWarmMonsters = 14;
constexpr int kGoldPerKill = 5;
constexpr int kBurstParticles = 16;
constexpr float kLevelTwoShare = 0.3f;
constexpr float kShadowShare = 0.9f;  // of the object's width
constexpr float kWispHover = 0.35f;
constexpr float kBodyHeight = 0.3f;   // where effects start on a monster, above its feet
constexpr float kBoltJitter = 0.22f;  // how far the lightning's kinks stray from the straight line

const Color kRangeColor = Color::Hex(0x4fd8ff, 0.55f);
const Color kLightningHot = Color::Hex(0xffb8f4);
const Color kLightning = Color::Hex(0xff3fd0, 0.9f);
const Color kLightningEdge = Color::Hex(0x8a3cff);
const Color kGold = Color::Hex(0xffc94a);
const Color kSpaceBlue = Color::Hex(0x050a1e);

const std::array<const char*, 9> kMonsterKinds{"slime", "skitter", "mite", "brute", "wisp",
                                                "ox",    "bomber",  "digger", "shooter"};

// The same rotation is used for the camera and the upright sprites. Turning one without the other
// would show the pictures foreshortened.
Quat FacingCamera() { return Quat::Euler(kCameraPitch, 0, 0); }

const Sprite* LoadSprite(const std::string& path) { return Resources::LoadSprite("Sprite/" + path); }

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kFeet{0.5f, 0};  // ground objects stand on their bottom edge
constexpr Vec2 kBasePadCentre{0.5f, 0.345f};  // where the child ship lands, at the world origin
// Points on the mothership's image, in world units from its centre.
constexpr Vec2 kChildShipDock{0.20f, -1.52f};
constexpr Vec2 kEngineNozzle{-4.86f, 0.02f};
constexpr Vec2 kFlameRoot{1, 0.5f};  // the flame trails left from its right edge

// A sprite on its own child object, placed so that the point `pivot` of the image (fractions from the
// bottom-left) sits at `at` in the parent, whatever pivot the file itself declares.
SpriteRenderer* AddSprite(Scene& scene, Transform& parent, const std::string& path, int order, Vec2 pivot = kCentre,
                          Vec2 at = {}) {
    // A missing sprite still yields a child object and a renderer, so callers can chain on the
    // result without a null check.
    const Sprite* sprite = LoadSprite(path);
    GameObject* object = scene.CreateGameObject(path, &parent);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    if (sprite) {
        const Vec2 size = renderer->size();
        // The image hangs from the file's own pivot, so the child is shifted by the difference
        // between the two pivots. With a file pivot of (0.5, 0.5), kFeet and a height of 2, y
        // becomes (0.5 - 0) * 2 = 1, which puts the bottom edge on the parent's origin.
        object->transform().SetLocalPosition(
            {at.x + (sprite->pivot.x - pivot.x) * size.x, at.y + (sprite->pivot.y - pivot.y) * size.y, 0});
    }
    return renderer;
}

// A soft contact shadow standing behind a ground object, a little narrower than it.
void AddShadow(Scene& scene, Transform& parent, float objectWidth) {
    SpriteRenderer* shadow = AddSprite(scene, parent, "common/shadow", kShadowOrder);
    // The scale turns the shadow's own width into 0.9 of the object's: an object 1.2 wide over a
    // shadow image 0.6 wide gives 0.9 * 1.2 / 0.6 = 1.8. The floor of 0.01 keeps a shadow without
    // width from dividing by zero.
    shadow->gameObject().transform().SetLocalScale(kShadowShare * objectWidth / std::max(shadow->size().x, 0.01f));
}

// --- battlefield pieces ------------------------------------------------------------------------

class FloatingText : public Component {
public:
    void Update() override {
        age_ += Time::deltaTime;
        transform().Translate({0, Time::deltaTime * kRiseSpeed, 0}, true);
        // The factor 1.5 holds the text fully opaque for the first third of its life: at 0.3
        // seconds the value is 1.5 * (1 - 1/3) = 1, at 0.6 seconds it is 0.5, and at 0.9 it
        // reaches 0.
        if (auto* text = GetComponent<TextMesh>()) text->color.a = Mathf::Clamp01(1.5f * (1 - age_ / kLife));
        if (age_ >= kLife) scene().Destroy(&gameObject());
    }

private:
    static constexpr float kLife = 0.9f, kRiseSpeed = 0.8f;
    float age_ = 0;
};

// A one-shot effect: the steady rate is 0, and a single burst at time 0 with equal minimum and
// maximum emits exactly count particles. They pass from core to edge colour and then fade out. The
// stop action removes the object, so no caller has to keep it or clean it up.
void SpawnBurst(Scene& scene, Vec3 at, Color core, Color edge, int count) {
    GameObject* object = scene.CreateGameObject("burst");
    object->transform().SetPosition(at);
    auto* burst = object->AddComponent<ParticleSystem>();
    burst->looping = false;
    burst->duration = 0.7f;
    burst->rateOverTime = 0;
    burst->bursts.push_back({0, count, count});
    burst->shape = ParticleShape::sphere;
    burst->radius = 0.1f;
    burst->startSpeed = {1.2f, 3.2f};
    burst->startLifetime = {0.25f, 0.6f};
    burst->startSize = {0.14f, 0.3f};
    burst->gravityModifier = 0.35f;
    burst->sizeOverLifetimeEnd = 0.3f;
    burst->SetColorOverLifetime(core, edge, 0.4f, edge.WithAlpha(0));
    burst->blend = BlendMode::additive;
    burst->sortingOrder = kEffectOrder;
    burst->stopAction = ParticleStopAction::destroy;
}

void SpawnGoldText(Scene& scene, Vec3 at) {
    GameObject* object = scene.CreateGameObject("gold text");
    object->transform().SetPosition(at);
    object->transform().SetRotation(FacingCamera());
    auto* text = object->AddComponent<TextMesh>();
    text->text = "+" + std::to_string(kGoldPerKill);
    text->fontSize = 64;
    text->characterSize = 0.06f;
    text->bold = true;
    text->anchor = TextAnchor::LowerCenter;
    text->alignment = TextAlignment::Center;
    text->color = kGold;
    text->sortingOrder = kTextOrder;
    object->AddComponent<FloatingText>();
}

// A coin spinning from a fallen monster to the base.
class CoinFlight : public Component {
public:
    // Both ends must be set right after the component is added, since Update places the coin from
    // them and not from where the object stands.
    Vec3 from, to;
    void Update() override {
        age_ += Time::deltaTime;
        const float t = Mathf::Clamp01(age_ / kFlightSeconds);
        const float arc = std::sin(t * Mathf::PI) * kArcHeight;
        // Squaring t makes the coin start slowly and speed up, while the arc follows plain t.
        // Halfway through the time, at t = 0.5, it has covered a quarter of the way and is at its
        // highest, 0.8 above the line. At t = 1 the arc is back to zero, so it lands on the
        // target.
        transform().SetPosition(Vec3::Lerp(from, to, t * t) + Vec3{0, arc, 0});
        // The cosine narrows the coin to nothing and then mirrors it, which looks like a flat disc
        // turning. At two spins a second it is fully mirrored after 0.25 seconds.
        transform().SetLocalScale({std::cos(age_ * kSpinsPerSecond * 2 * Mathf::PI), 1, 1});
        if (t >= 1) scene().Destroy(&gameObject());
    }

private:
    static constexpr float kFlightSeconds = 0.7f, kArcHeight = 0.8f, kSpinsPerSecond = 2;
    float age_ = 0;
};

void SpawnCoin(Scene& scene, Vec3 from, Vec3 to) {
    GameObject* coin = scene.CreateGameObject("coin");
    coin->transform().SetPosition(from);
    coin->transform().SetRotation(FacingCamera());
    // The picture sits on a child, so the squeeze that CoinFlight applies to the parent does not
    // disturb the offset of the image.
    AddSprite(scene, coin->transform(), "pickups/coin", kEffectOrder - 1);
    auto* flight = coin->AddComponent<CoinFlight>();
    flight->from = from;
    flight->to = to;
}

// Walks its object straight to the origin and ends there in a burst, unless the tower calls Die
// first. The root carries the position on the ground, while the body child carries the hop and the
// mirroring; that leaves the shadow, which hangs on the root, still. The body pointer must be set
// before the first Update, which uses it without a check.
class DemoMonster : public Component {
public:
    Transform* body = nullptr;
    float speed = 1;
    float hover = 0;  // fliers float above their shadow

    void Update() override {
        Vec3 p = transform().position();
        const float distance = Vec3(p.x, 0, p.z).magnitude();
        if (distance <= kStrikeRadius) {
            Die(Color::Hex(0xff7a3a), Color::Hex(0xff2a2a));
            // The monster has just been handed to Destroy, so the walk and the hop are skipped for
            // this frame.
            return;
        }
        // MoveTowards stops at its target, so a long frame cannot carry the monster past the base
        // and out the other side.
        p = Vec3::MoveTowards(p, {0, 0, 0}, speed * Time::deltaTime);
        transform().SetPosition(p);
        // A little hop in step with the walk; the art faces right, so monsters right of the base turn round.
        age_ += Time::deltaTime;
        // The absolute value turns each half wave into one hop. The sine is zero at every third of
        // a second, so the feet touch down three times a second, and hover lifts the whole motion
        // for fliers.
        const float hop = std::fabs(std::sin(age_ * kStepsPerSecond * Mathf::PI)) * kHopHeight;
        body->SetLocalPosition({0, hover + hop, 0});
        body->SetLocalScale({p.x > 0 ? -1.0f : 1.0f, 1, 1});
    }

    void Die(Color core, Color edge) {
        // The offset runs along the tilted picture, not straight up: 0.3 at a pitch of 30 degrees
        // is about 0.26 up and 0.15 back.
        const Vec3 at = transform().position() + FacingCamera() * Vec3{0, kBodyHeight, 0};
        SpawnBurst(scene(), at, core, edge, kBurstParticles);
        scene().Destroy(&gameObject());
    }

private:
    static constexpr float kStepsPerSecond = 3, kHopHeight = 0.05f;
    float age_ = 0;
};

void SpawnMonster(Scene& scene, float radius) {
    // The index relies on the integer range leaving out its upper end, so that the nine kinds give
    // 0 to 8.
    const char* kind = kMonsterKinds[size_t(Random::Range(0, int(kMonsterKinds.size())))];
    const float angle = Random::Range(0.0f, 2 * Mathf::PI);
    GameObject* root = scene.CreateGameObject(std::string("monster ") + kind);
    root->transform().SetPosition({std::cos(angle) * radius, 0, std::sin(angle) * radius});
    root->transform().SetRotation(FacingCamera());
    auto* monster = root->AddComponent<DemoMonster>();
    // Most come at level one; some in their meaner level-two look.
    const std::string image = std::string("monsters/") + kind + (Random::value() < kLevelTwoShare ? "2" : "1");
    GameObject* body = scene.CreateGameObject("body", &root->transform());
    // The picture goes under the body and the shadow under the root, so the shadow neither hops
    // nor hovers. The new picture's width sets the shadow's size.
    AddShadow(scene, root->transform(), AddSprite(scene, body->transform(), image, 0, kFeet)->size().x);
    monster->body = &body->transform();
    monster->hover = std::string(kind) == "wisp" ? kWispHover : 0;
    monster->speed = Random::Range(0.6f, 1.3f);
}

class DemoSpawner : public Component {
public:
    void Update() override {
        timer_ += Time::deltaTime;
        // The loop makes up for long frames and keeps the remainder. After a frame of 1 second it
        // spawns two monsters and carries 0.1 seconds over, so the average rate does not depend on
        // the frame rate.
        for (; timer_ >= kSpawnInterval; timer_ -= kSpawnInterval) SpawnMonster(scene(), kSpawnRadius);
    }

private:
    float timer_ = 0;
};

// Zaps the closest monster inside the range with a short lightning ribbon.
class DemoTower : public Component {
public:
    // Both this and the muzzle must be filled in before the first Update, which uses the bolt
    // without a check.
    LineRenderer* bolt = nullptr;
    Vec3 muzzle;

    void Update() override {
        shown_ -= Time::deltaTime;
        timer_ += Time::deltaTime;
        if (timer_ >= kZapInterval) {
            // The timer restarts from zero even when nothing is in range, so there is at most one
            // shot a frame and time without targets does not build up into a volley.
            timer_ = 0;
            if (DemoMonster* target = Closest()) Zap(*target);
        }
        // Set after the shot, so a new bolt is visible in the frame that fires it. With no new
        // shot it goes dark once shown_ has run down.
        bolt->SetEnabled(shown_ > 0);
    }

private:
    DemoMonster* Closest() {
        DemoMonster* best = nullptr;
        // Starting from the range instead of a huge number does the range check as well: a monster
        // at 4 or beyond never beats it, and the result stays null when none is closer. Distances
        // are measured from the world origin, where the base stands.
        float bestDistance = kGunRange;
        for (DemoMonster* m : scene().FindObjectsOfType<DemoMonster>()) {
            const float d = Vec3::Distance(m->transform().position(), Vec3{});
            if (d < bestDistance) best = m, bestDistance = d;
        }
        return best;
    }

    void Zap(DemoMonster& target) {
        const Vec3 end = target.transform().position() + FacingCamera() * Vec3{0, kBodyHeight, 0};
        constexpr int kPoints = 9;
        bolt->SetPositionCount(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            const float t = float(i) / float(kPoints - 1);
            // The first and last points get no jitter, so the bolt stays attached to the muzzle
            // and the monster; the seven points between stray by up to kBoltJitter.
            const float jitter = (i == 0 || i == kPoints - 1) ? 0 : kBoltJitter;
            bolt->SetPosition(i, Vec3::Lerp(muzzle, end, t) + Random::insideUnitSphere() * jitter);
        }
        shown_ = kZapShown;
        // The reward is given here and not in Die, so a monster that blows up at the base brings
        // no gold.
        SpawnGoldText(scene(), end + Vec3{0, kBodyHeight, 0});
        SpawnCoin(scene(), end, muzzle);
        target.Die(kLightning, kLightningEdge);
    }

    float timer_ = 0, shown_ = 0;
};

void BuildGround(Scene& scene) {
    GameObject* ground = scene.CreateGameObject("planet ground");
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z) {
            SpriteRenderer* tile = AddSprite(scene, ground->transform(), "space/planetGround", kGroundOrder);
            // Replaces the offset that AddSprite worked out, so the tiles hang from the file's own
            // pivot at -16, 0 and 16 on both axes. The turn below then lays them flat on the
            // ground.
            tile->gameObject().transform().SetLocalPosition({float(x) * kGroundTile, 0, float(z) * kGroundTile});
            tile->gameObject().transform().SetLocalEulerAngles({90, 0, 0});
        }
}

void BuildRangeRing(Scene& scene) {
    GameObject* object = scene.CreateGameObject("gun range");
    auto* ring = object->AddComponent<LineRenderer>();
    constexpr int kPoints = 40;
    ring->SetPositionCount(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        // Forty points stand 9 degrees apart, the last at 351 degrees; the loop flag below closes
        // the remaining gap.
        const float a = float(i) / float(kPoints) * 2 * Mathf::PI;
        ring->SetPosition(i, Vec3{std::cos(a), 0, std::sin(a)} * kGunRange);
    }
    ring->loop = true;
    ring->startWidth = ring->endWidth = 0.05f;
    ring->startColor = ring->endColor = kRangeColor;
    ring->sortingOrder = kRingOrder;
}

void BuildBase(Scene& scene) {
    GameObject* base = scene.CreateGameObject("base");
    base->transform().SetRotation(FacingCamera());
    AddSprite(scene, base->transform(), "base/shadow", kShadowOrder);
    // Made before the tower and the sparks, because both take their height from this image's size.
    SpriteRenderer* body = AddSprite(scene, base->transform(), "base/base", 0, kBasePadCentre);

    GameObject* boltObject = scene.CreateGameObject("lightning", &base->transform());
    auto* bolt = boltObject->AddComponent<LineRenderer>();
    bolt->startWidth = 0.14f;
    bolt->endWidth = 0.05f;
    bolt->startColor = kLightningHot;
    bolt->endColor = kLightning;
    bolt->blend = BlendMode::additive;
    bolt->sortingOrder = kEffectOrder;
    // Dark until the tower's first shot, when DemoTower takes over the switch.
    bolt->SetEnabled(false);
    auto* tower = base->AddComponent<DemoTower>();
    tower->bolt = bolt;
    // A direction turned by the base's rotation equals a world position here because the base
    // stands at the origin. The landing pad lies at 0.345 of the image's height, so 0.6 above it
    // is 0.945 of the way up the picture. Moving the base would need its position added.
    tower->muzzle = FacingCamera() * Vec3{0, body->size().y * 0.6f, 0};

    GameObject* sparks = scene.CreateGameObject("antenna sparks", &base->transform());
    sparks->transform().SetLocalPosition({0, body->size().y * 0.62f, 0});
    // Turns the object's forward axis to point up along the base's picture.
    sparks->transform().SetLocalEulerAngles({-90, 0, 0});
    auto* emitter = sparks->AddComponent<ParticleSystem>();
    emitter->rateOverTime = 14;
    emitter->shape = ParticleShape::cone;
    emitter->angle = 20;
    emitter->radius = 0.02f;
    emitter->startSpeed = {0.3f, 0.7f};
    emitter->startLifetime = {0.5f, 0.9f};
    emitter->startSize = {0.1f, 0.18f};
    emitter->SetColorOverLifetime(Color::Hex(0xbff6ff), Color::Hex(0x4fd8ff), 0.3f, Color::Hex(0x4fd8ff, 0));
    emitter->blend = BlendMode::additive;
    emitter->sortingOrder = kEffectOrder;
}

// The two mines the robots walk to, each with a robot on its way.
void BuildMines(Scene& scene) {
    struct Mine {
        const char* name;
        Vec3 at;
        const char* robot;
        float robotShare;  // how far along the way from the base the robot is
    };
    for (const Mine& mine : {Mine{"mining/goldMine", {-2.7f, 0, 1.3f}, "mining/goldRobotBack", 0.45f},
                             Mine{"mining/diamondMine", {2.5f, 0, 1.9f}, "mining/diamondRobotToMine", 0.7f}}) {
        GameObject* rock = scene.CreateGameObject(mine.name);
        rock->transform().SetPosition(mine.at);
        rock->transform().SetRotation(FacingCamera());
        AddShadow(scene, rock->transform(), AddSprite(scene, rock->transform(), mine.name, 0, kFeet)->size().x);
        GameObject* robot = scene.CreateGameObject(mine.robot);
        // The mine's position is also the vector from the base at the origin, so scaling it gives
        // a point on the way: 0.45 puts the gold robot at (-1.215, 0, 0.585).
        robot->transform().SetPosition(mine.at * mine.robotShare);
        robot->transform().SetRotation(FacingCamera());
        SpriteRenderer* rover = AddSprite(scene, robot->transform(), mine.robot, 0, kFeet);
        // The direction of travel comes from the image name, so a renamed picture changes which
        // way the robot is taken to be going.
        const bool homeward = std::string(mine.robot).find("Back") != std::string::npos;
        // A robot heading home travels against its mine's x. For the gold robot that is 2.7 and
        // for the diamond robot, on its way out, 2.5; neither is negative, so with these positions
        // both keep facing right.
        rover->flipX = (homeward ? -mine.at.x : mine.at.x) < 0;  // the art faces right
        AddShadow(scene, robot->transform(), rover->size().x);
    }
}

void BuildDust(Scene& scene) {
    GameObject* object = scene.CreateGameObject("dust");
    object->transform().SetPosition({0, 0.5f, 2});
    auto* dust = object->AddComponent<ParticleSystem>();
    dust->shape = ParticleShape::sphere;
    dust->radius = 8;
    dust->rateOverTime = 6;
    dust->startSpeed = {0.05f, 0.2f};
    dust->startLifetime = {3, 6};
    dust->startSize = {0.1f, 0.2f};
    dust->SetColorOverLifetime(kGold.WithAlpha(0), kGold.WithAlpha(0.35f), 0.5f, kGold.WithAlpha(0));
    dust->blend = BlendMode::additive;
    dust->sortingOrder = kEffectOrder;
    // At 6 a second and 3 to 6 seconds of life, about 27 specks float at once in the long run.
    // Without these 20 the air would start empty and fill over several seconds.
    dust->Emit(20);  // already settled when the first frame shows
}

void BuildBattleField(Scene& scene) {
    BuildGround(scene);
    BuildRangeRing(scene);
    BuildBase(scene);
    BuildMines(scene);
    BuildDust(scene);
    scene.CreateGameObject("spawner")->AddComponent<DemoSpawner>();
    // The radius starts at 3.2, inside the tower's reach of 4, so some of these monsters can be
    // targets from the start instead of still having to walk in.
    for (int i = 0; i < kWarmMonsters; ++i) SpawnMonster(scene, Random::Range(kGunRange * 0.8f, kSpawnRadius));
}

// --- space ---------------------------------------------------------------------------------------

class Twinkle : public Component {
public:
    float phase = 0, speed = 1;
    void Update() override {
        if (auto* star = GetComponent<SpriteRenderer>())
            star->color.a = 0.55f + 0.45f * std::sin(Time::time() * speed + phase);
    }
};

// Adds two sine waves of unrelated speed, so the length wavers between 0.87 and 1.13 without an
// obvious beat. It scales x alone, and with the flame's right edge at this object's origin the
// flame stretches away from the nozzle and stays attached to it.
class Flicker : public Component {
public:
    void Update() override {
        const float s = 1 + 0.08f * std::sin(Time::time() * 31) + 0.05f * std::sin(Time::time() * 17);
        transform().SetLocalScale({s, 1, 1});
    }
};

// The space view hangs in front of the mothership camera, facing it.
Vec3 InFrontOfMotherShipCamera(float distance, Vec2 offset = {}) {
    // The offset is measured along the camera's own right and up and the distance along its view,
    // so a zero offset lands in the middle of the picture.
    const Quat facing = FacingCamera();
    return kMotherShipCamera + facing * Vec3{offset.x, offset.y, distance};
}

void BuildSpace(Scene& scene) {
    GameObject* space = scene.CreateGameObject("space");
    // Sky, stars and ship hang at 60, 40 and 20 units, farthest first, which agrees with their
    // sorting orders.
    space->transform().SetPosition(InFrontOfMotherShipCamera(60));
    space->transform().SetRotation(FacingCamera());
    SpriteRenderer* sky = AddSprite(scene, space->transform(), "space/background", -200);
    sky->gameObject().transform().SetLocalScale(1.05f);

    GameObject* stars = scene.CreateGameObject("stars");
    stars->transform().SetPosition(InFrontOfMotherShipCamera(40));
    stars->transform().SetRotation(FacingCamera());
    for (int i = 0; i < 60; ++i) {
        SpriteRenderer* star = AddSprite(scene, stars->transform(), "space/star", -150);
        star->gameObject().transform().SetLocalPosition({Random::Range(-12.0f, 12.0f), Random::Range(-7.0f, 7.0f), 0});
        star->gameObject().transform().SetLocalScale(Random::Range(0.5f, 1.6f));
        star->blend = BlendMode::additive;
        auto* twinkle = star->gameObject().AddComponent<Twinkle>();
        // The range covers one full turn of the sine, so stars start anywhere in their cycle.
        twinkle->phase = Random::Range(0.0f, 6.28f);
        twinkle->speed = Random::Range(1.0f, 3.0f);
    }

    GameObject* ship = scene.CreateGameObject("mothership");
    ship->transform().SetPosition(InFrontOfMotherShipCamera(20, {0, 0.6f}));
    ship->transform().SetRotation(FacingCamera());
    AddSprite(scene, ship->transform(), "space/motherShip", 0);
    GameObject* nozzle = scene.CreateGameObject("engine", &ship->transform());
    nozzle->transform().SetLocalPosition(Vec3(kEngineNozzle));
    nozzle->AddComponent<Flicker>();
    AddSprite(scene, nozzle->transform(), "space/motherShipFlame", -1, kFlameRoot)->blend = BlendMode::additive;
    // Order 1 draws the small ship over the mothership, and the flame's -1 puts it behind the
    // hull.
    AddSprite(scene, ship->transform(), "space/childShip", 1, kCentre, kChildShipDock);
}

void BuildCamera(Scene& scene, DemoView view) {
    GameObject* object = scene.CreateGameObject("Main Camera");
    object->transform().SetPosition(view == DemoView::battlefield ? kBattleFieldCamera : kMotherShipCamera);
    object->transform().SetRotation(FacingCamera());
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = view == DemoView::battlefield ? kGunRange : kMotherShipViewSize;
    camera->backgroundColor = kSpaceBlue;
}

}  // namespace

void BuildDemoScene(Scene& scene, DemoView view) {
    // Held until the function returns, so the camera, the space view and the battlefield are all
    // created within this scope.
    Scene::BuildScope build(scene);
    BuildCamera(scene, view);
    BuildSpace(scene);
    BuildBattleField(scene);
}

}  // namespace df
