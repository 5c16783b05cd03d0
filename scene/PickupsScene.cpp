/*
 * Builds a self-running display of the pickups: a battlefield view with a base picture at the
 * origin, a canvas holding the wallet and the relic row, and one component that feeds them. The
 * templates are registered first, because that component loads them by path once it starts. On
 * start it takes the relics and lays out the drops, then two endless coroutines run side by side,
 * one spawning coins and the other labels.
 */
#include "scene/PickupsScene.h"

#include <array>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "fx/GetMineralValueText.h"
#include "progression/CoinsManager.h"
#include "relics/RelicManager.h"
#include "scene/PickupTemplates.h"
#include "scene/ProgressionPanels.h"
#include "scene/RelicRow.h"
#include "scene/WaveArt.h"
#include "scene/WavesScene.h"

namespace df {
namespace {

constexpr Vec2 kPadPivot{0.5f, 0.345f};
constexpr float kKillRadius = 3.2f;  // where the monsters fall, inside the level-0 gun range
constexpr float kKillSeconds = 0.35f;
constexpr int kCoinsPerKill = 3;
constexpr int kDrops = 9;
constexpr float kLabelSeconds = 1.1f;
// goldBullet is listed twice, so GetRelic is called six times with five different names.
constexpr std::array<const char*, 6> kRelicsTaken{"goldBullet",   "hammer",     "goldBullet",
                                                  "energyShield", "oldDiamond", "topLaser"};

class PickupShowcase : public Component {
public:
    // Set by BuildPickupsScene after the component is added; Start uses it without a null check,
    // so it must be in place by then.
    RelicManager* relics = nullptr;

    void Start() override {
        for (const char* relic : kRelicsTaken) relics->GetRelic(relic);
        for (int i = 0; i < kDrops; ++i)
            Instantiate(Resources::LoadTemplate("Prefab/DiamondDrop"), Vec3::zero(), Quat::identity());
        StartCoroutine(KillForever());
        StartCoroutine(DeliverForever());
    }

private:
    Routine KillForever() {
        for (;;) {
            const float angle = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
            const Vec3 at{std::cos(angle) * kKillRadius, 0, std::sin(angle) * kKillRadius};
            // Each coin is made without a position and moved afterwards, because its first
            // direction is to start from the template's own place and not from the ring.
            for (int i = 0; i < kCoinsPerKill; ++i)
                if (GameObject* coin = Instantiate(Resources::LoadTemplate("Prefab/Coin")))
                    coin->transform().SetPosition(at);
            co_await Wait(kKillSeconds);
        }
    }
    Routine DeliverForever() {
        using Type = GetMineralValueText::MineralType;
        // Gold and diamond take turns without end: a label of 3 gold, 1.1 seconds later one of 1
        // diamond, then gold again.
        for (Type type = Type::gold;; type = type == Type::gold ? Type::diamond : Type::gold) {
            const Template* text = Resources::LoadTemplate("Prefab/GetMineralValueText");
            GameObject* made = Instantiate(text, Vec3::zero(), Quat::identity());
            if (auto* label = made ? made->GetComponent<GetMineralValueText>() : nullptr)
                label->SetValue(type == Type::gold ? 3 : 1, type);
            co_await Wait(kLabelSeconds);
        }
    }
};

}  // namespace

void BuildPickupsScene(Scene& scene) {
    RegisterPickupTemplates();
    RegisterRelicShowerTemplate();

    BuildBattlefieldView(scene);

    GameObject* base = scene.CreateGameObject("Base");  // at the origin, where the coins go without a Base
    GameObject* body = scene.CreateGameObject("BaseSelf", &base->transform());
    body->transform().SetLocalEulerAngles({WaveArt::kFacingCameraPitch, 0, 0});
    auto* baseSprite = body->AddComponent<SpriteRenderer>();
    baseSprite->sprite = WaveArt::LoadSprite("Sprite/base/base", kPadPivot);

    GameObject* canvas = scene.CreateGameObject("MainCanvas");
    canvas->AddComponent<Canvas>();
    BuildWalletDisplay(canvas->transform());
    RelicManager* relics = BuildRelicRow(canvas->transform());
    scene.CreateGameObject("PickupShowcase")->AddComponent<PickupShowcase>()->relics = relics;
}

}  // namespace df
