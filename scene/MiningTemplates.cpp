#include "scene/MiningTemplates.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "mining/Mine.h"
#include "mining/MiningStateDump.h"
#include "mining/Robot.h"
#include "mining/RobotManager.h"
#include "scene/Listeners.h"
#include "scene/WaveArt.h"
#include "scene/WeaponTemplates.h"
#include "waves/Base.h"

namespace df {
namespace {

using namespace WaveArt;

constexpr Vec2 kFeetPivot{0.5f, 0};
// Either side of the base and a little behind it, about three units out: a trip is a walk of a
// few seconds each way at the first walking speed, and both mines stay inside the level-0 view.
constexpr Vec3 kGoldMinePosition{-2.7f, 0, 1.3f};
constexpr Vec3 kDiamondMinePosition{2.5f, 0, 1.9f};
constexpr float kShadowShare = 0.9f;  // of the sprite's width

struct RobotLooks {
    const char* templatePath;
    const char* name;
    Robot::RobotType type;
    const char* toMine;
    const char* back;
};

// An upright sprite under a child that leans back to face the battlefield camera.
SpriteRenderer* LeaningSprite(Transform& parent, const char* name, const Sprite* sprite, int order) {
    GameObject* body = GameObject::Create(name, &parent);
    body->transform().SetLocalEulerAngles({kFacingCameraPitch, 0, 0});
    auto* renderer = GameObject::Create("Sprite", &body->transform())->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return renderer;
}

void AddShadow(Transform& parent, float objectWidth) {
    SpriteRenderer* shadow = LeaningSprite(parent, "Shadow", Resources::LoadSprite("Sprite/common/shadow"), kShadowOrder);
    shadow->transform().SetLocalScale(kShadowShare * objectWidth / std::max(shadow->size().x, 0.01f));
}

void RegisterRobotTemplate(const RobotLooks& looks) {
    Resources::RegisterTemplate(looks.templatePath, [looks] {
        GameObject* root = GameObject::Create(looks.name);
        auto* robot = root->AddComponent<Robot>();
        robot->thisRobotType = looks.type;
        robot->toMineSprite = WaveArt::LoadSprite(looks.toMine, kFeetPivot);
        robot->backBaseSprite = WaveArt::LoadSprite(looks.back, kFeetPivot);
        SpriteRenderer* sprite = LeaningSprite(root->transform(), "Body", robot->toMineSprite, kBodyOrder);
        sprite->SetEnabled(false);  // shown only while walking
        return root;
    });
}

void BuildMine(Scene& scene, const char* name, Mine::MineType type, Vec3 position, const char* spritePath) {
    GameObject* root = scene.CreateGameObject(name);
    root->transform().SetPosition(position);
    root->AddComponent<Mine>()->thisMineType = type;
    SpriteRenderer* rock = LeaningSprite(root->transform(), "Body", WaveArt::LoadSprite(spritePath, kFeetPivot), kBodyOrder);
    AddShadow(root->transform(), rock->size().x);
}

}  // namespace

void BuildMiningObjects(Scene& scene) {
    Scene::BuildScope scope(scene);  // the mines learn their kind before they publish themselves
    RegisterWeaponTemplates();       // the robots' mining ring
    RegisterRobotTemplate({Robot::kGoldTemplatePath, "RobotGold", Robot::RobotType::GoldRobot,
                           "Sprite/mining/goldRobotToMine", "Sprite/mining/goldRobotBack"});
    RegisterRobotTemplate({Robot::kDiamondTemplatePath, "RobotDiamond", Robot::RobotType::DiamondRobot,
                           "Sprite/mining/diamondRobotToMine", "Sprite/mining/diamondRobotBack"});
    RegisterMiningStateDump();

    BuildMine(scene, "GoldMine", Mine::MineType::Gold, kGoldMinePosition, "Sprite/mining/goldMine");
    BuildMine(scene, "DiamondMine", Mine::MineType::Diamond, kDiamondMinePosition, "Sprite/mining/diamondMine");

    GameObject* baseObject = scene.Find("Base");
    Base* base = baseObject ? baseObject->GetComponent<Base>() : nullptr;
    if (!base) LogWarning("the battlefield has no base; the robots work from the origin");
    GameObject* managerObject = scene.CreateGameObject("RobotManager", base ? &base->transform() : nullptr);
    RobotManager* manager = managerObject->AddComponent<RobotManager>();
    if (base) HearBaseAsRobots(*base, *manager);
}

}  // namespace df
