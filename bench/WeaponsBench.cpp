// Cost of one frame with one physics step while every bought weapon fights at high levels (16 guns,
// 8 launchers, 10 laser targets) against a field of monsters that neither die nor reach the base.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/render/WorldRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "flow/GameManager.h"
#include "fx/EffectManager.h"
#include "progression/CoinsManager.h"
#include "progression/DataManager.h"
#include "progression/OptionsManager.h"
#include "relics/RelicManager.h"
#include "scene/EffectTemplates.h"
#include "scene/WaveObjects.h"
#include "scene/WaveTemplates.h"
#include "scene/WeaponObjects.h"
#include "tests/TestAssets.h"
#include "waves/Base.h"
#include "waves/Monster.h"
#include "weapons/Bullet.h"
#include "weapons/LaserBullet.h"
#include "weapons/Missile.h"

namespace df {
namespace {

constexpr int kHighLevel = 10;
constexpr float kWarmUpSeconds = 3;

void UnlockEverythingAtHighLevels() {
    DataManager::ResetStaticState();
    DataManager::weaponMissileUnlocked = DataManager::weaponLaserUnlocked = DataManager::weaponLightningUnlocked =
        DataManager::weaponTeslaTowerUnlocked = true;
    for (int32_t* level : {&DataManager::gunSpeedLevel, &DataManager::gunDamageLevel, &DataManager::gunCatapultLevel,
                           &DataManager::missileSpeedLevel, &DataManager::missileDamageLevel, &DataManager::missileRadiusLevel,
                           &DataManager::laserSpeedLevel, &DataManager::laserLengthLevel, &DataManager::laserDamageLevel,
                           &DataManager::lightningSpeedLevel, &DataManager::lightningLengthLevel,
                           &DataManager::lightningDamageLevel, &DataManager::teslaTowerSpeedLevel,
                           &DataManager::teslaTowerLengthLevel, &DataManager::teslaTowerDamageLevel,
                           &DataManager::teslaTowerTriggerAgainLevel})
        *level = kHighLevel;
    DataManager::gunCountLevel = 15;     // 16 guns
    DataManager::missileCountLevel = 7;  // 8 launchers
    DataManager::laserCountLevel = 9;    // 10 targets a volley
}

// Monsters that creep so slowly they never strike the base; the healer keeps them alive.
MonsterTemplateData Dummy() {
    MonsterTemplateData data;
    data.lifeMax = 40000;  // a few ticks on the life bar
    data.speed = 0.01f;
    data.level1Sprite = "Sprite/monsters/mite1";
    data.level2Sprite = "Sprite/monsters/mite2";
    return data;
}

// Puts every monster and the base back to full life after each step's hits, so the fight never ends.
struct Healer : Component {
    void FixedUpdate() override {
        scene().FindObjectsOfType(monsters);
        for (Monster* monster : monsters) monster->lifeCurrent = float(monster->lifeMax);
        if (Base::instance) Base::instance->lifeCurrent = Base::instance->lifeMax;
    }
    std::vector<Monster*> monsters;
};

struct Battle {
    Battle(int monsters, bool weapons, bool effects) {
        Time::Reset();
        Tween::Clear();  // nothing left over from the battle before
        Random::InitState(1);
        Resources::SetRoot(TestAssetsDir());
        Graphics::enabled = false;
        OptionsManager::effectOn = effects;
        LogBuffer::SetEcho(false);
        UnlockEverythingAtHighLevels();
        DataManager::weaponGunUnlocked = weapons;
        if (!weapons)
            DataManager::weaponMissileUnlocked = DataManager::weaponLaserUnlocked = DataManager::weaponLightningUnlocked =
                DataManager::weaponTeslaTowerUnlocked = false;
        RegisterWaveTemplates();
        RegisterEffectTemplates();
        RegisterMonsterTemplate("dummy", Dummy());
        GameObject* managers = scene.CreateGameObject("Managers");
        managers->AddComponent<GameManager>()->thisGameState = GameManager::GameState::playing;
        managers->AddComponent<RelicManager>();
        managers->AddComponent<CoinsManager>();
        AssignEffectTemplates(*managers->AddComponent<EffectManager>());
        Base* base = BuildWaveObjects(scene).base;
        BuildWeaponObjects(scene, base->weaponsRoot->transform());
        scene.CreateGameObject("Healer")->AddComponent<Healer>();
        scene.Tick(Time::fixedDeltaTime);  // every Start runs in the first tick
        base->SwitchOn();
        // Spread over the whole view and a ring beyond it, as a late cycle's waves come in.
        const Template* dummy = Resources::LoadTemplate("Monsters/dummy");
        const float range = DataManager::gunRangeValueCurrent();
        for (int i = 0; i < monsters; ++i) {
            const float angle = Random::Range(0.0f, 2 * Mathf::PI);
            const float radius = Random::Range(1.5f, range + 1.5f);
            Instantiate(dummy, Vec3{std::cos(angle), 0, std::sin(angle)} * radius, Quat::identity());
        }
        for (int i = 0; i < int(kWarmUpSeconds / 0.02f); ++i) scene.Tick(0.02f);
    }
    ~Battle() {
        Tween::Clear();
        LogBuffer::SetEcho(true);
        Graphics::enabled = true;
        OptionsManager::effectOn = OptionsManager::kDefaults.effectOn;
    }
    Scene scene;
};

// Arguments: monsters, weapons on (1) or all locked (0, the monsters' own cost), effects on or off.
void BM_WeaponsPhysicsStep(benchmark::State& state) {
    Battle battle(int(state.range(0)), state.range(1) != 0, state.range(2) != 0);
    for (auto _ : state) battle.scene.Tick(0.02f);  // one frame, one physics step
    state.counters["bullets"] = double(battle.scene.FindObjectsOfType<Bullet>().size());
    state.counters["missiles"] = double(battle.scene.FindObjectsOfType<Missile>().size());
    state.counters["lasers"] = double(battle.scene.FindObjectsOfType<LaserBullet>().size());
    state.counters["objects"] = double(battle.scene.objectCount());
}
BENCHMARK(BM_WeaponsPhysicsStep)
    ->ArgNames({"monsters", "weapons", "effects"})
    ->Args({5000, 0, 0})
    ->Args({1000, 1, 0})
    ->Args({5000, 1, 0})
    ->Args({1000, 1, 1})
    ->Args({5000, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

}  // namespace
}  // namespace df
