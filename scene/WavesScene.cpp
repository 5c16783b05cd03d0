/*
 * Assembles a playable battlefield without weapons: view, managers, wallet, wave objects and
 * finally a starter object. BuildWavesScene hands the base it gets from BuildWaveObjects to
 * RoundStarter, whose Start switches the base on. The round thus begins from the component life
 * cycle and not during the building, when other components may not have started.
 */
#include "scene/WavesScene.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "flow/GameManager.h"
#include "fx/EffectManager.h"
#include "progression/CoinsManager.h"
#include "progression/DataManager.h"
#include "relics/RelicManager.h"
#include "scene/EffectTemplates.h"
#include "scene/WaveObjects.h"
#include "waves/Base.h"

namespace df {
namespace {

constexpr Vec3 kBattleFieldCamera{0, 9.5f, -15.4f};
constexpr float kViewSize = 4.6f;  // the spawn circle of the level-0 gun range fits
constexpr int kGroundOrder = -100;
// What the wallet carries when the round starts, so a lost round has something to lose.
constexpr int kStartGold = 25;
constexpr int kStartDiamonds = 7;

// Lands at once: switches the base on after every component has started.
class RoundStarter : public Component {
public:
    Base* base = nullptr;
    void Start() override {
        // Without a base this does nothing and the round does not begin.
        if (base) base->SwitchOn();
    }
};

}  // namespace

void BuildBattlefieldView(Scene& scene) {
    GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->transform().SetPosition(kBattleFieldCamera);
    // The negated position is the direction from the camera to the world's origin, so moving the
    // camera constant keeps the base area centred. The present values look down at about 31.7
    // degrees (atan of 9.5 / 15.4).
    camera->transform().SetRotation(Quat::LookRotation(-kBattleFieldCamera));
    camera->AddComponent<Camera>()->orthographicSize = kViewSize;

    GameObject* ground = scene.CreateGameObject("Ground");
    // Lays the upright sprite flat in the x-z plane.
    ground->transform().SetRotation(Quat::Euler(90, 0, 0));
    auto* groundSprite = ground->AddComponent<SpriteRenderer>();
    groundSprite->sprite = Resources::LoadSprite("Sprite/space/planetGround");
    groundSprite->sortingOrder = kGroundOrder;
}

void BuildWavesScene(Scene& scene) {
    RegisterEffectTemplates();
    BuildBattlefieldView(scene);

    GameObject* managers = scene.CreateGameObject("Managers");
    managers->AddComponent<GameManager>()->thisGameState = GameManager::GameState::playing;
    managers->AddComponent<DataManager>();
    managers->AddComponent<RelicManager>();
    AssignEffectTemplates(*managers->AddComponent<EffectManager>());
    auto* wallet = managers->AddComponent<CoinsManager>();
    wallet->coinCount = kStartGold;
    wallet->diamondCount = kStartDiamonds;

    const WaveObjects waves = BuildWaveObjects(scene);
    scene.CreateGameObject("RoundStarter")->AddComponent<RoundStarter>()->base = waves.base;
}

}  // namespace df
