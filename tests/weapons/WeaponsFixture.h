// A battlefield for the weapons: the wave objects with their director held still (tests set its wave
// state), the weapon templates, standing monsters, and the weapons built where a test asks.
#pragma once
#include <string>
#include <vector>

#include "fx/EffectManager.h"
#include "scene/EffectTemplates.h"
#include "scene/WeaponTemplates.h"
#include "tests/waves/WavesFixture.h"
#include "weapons/WeaponDamageSlider.h"

namespace df::test {

struct WeaponsTest : WavesTest {
    WeaponsTest() {
        LogBuffer::SetEcho(false);
        RegisterWeaponTemplates();
        RegisterEffectTemplates();
        MonsterTemplateData post = Walker(kSturdy);
        post.speed = 0;
        RegisterMonsterTemplate("post", post);
        RegisterMonsterTemplate("frail", [] {
            MonsterTemplateData frail = Walker(1);
            frail.speed = 0;
            return frail;
        }());
        director->SetEnabled(false);
        Fight();
    }
    ~WeaponsTest() override { LogBuffer::SetEcho(true); }

    // Life enough that no test kills it by accident.
    static constexpr int kSturdy = 5000;

    void Fight() { director->thisGameState = MonsterManager::GameState::MonsterTime; }
    void Rest() { director->thisGameState = MonsterManager::GameState::MiningTime; }

    // A monster that stands where it is put.
    Monster* Post(Vec3 position) { return Spawn("post", position); }
    Monster* Frail(Vec3 position) { return Spawn("frail", position); }
    static float Lost(const Monster* monster) { return float(monster->lifeMax) - monster->lifeCurrent; }

    template <typename T>
    T* Make(const std::string& templatePath, Vec3 position = {}) {
        GameObject* made = Instantiate(Resources::LoadTemplate(templatePath), position, Quat::identity());
        return made ? made->GetComponent<T>() : nullptr;
    }
    template <typename T>
    T* Make(GameObject* built, Vec3 position = {}) {
        built->transform().SetPosition(position);
        return built->GetComponent<T>();
    }

    template <typename T>
    size_t Count() {
        return scene->FindObjectsOfType<T>().size();
    }

    // A damage bar of the given type, active, so the weapons find it through its static.
    WeaponDamageSlider* Bar(WeaponDamageSlider::WeaponDamageSliderType type) {
        auto* bar = scene->CreateGameObject("bar")->AddComponent<WeaponDamageSlider>();
        bar->thisWeaponDamageSliderType = type;
        return bar;
    }

    EffectManager* Effects() {
        auto* effects = scene->CreateGameObject("Effects")->AddComponent<EffectManager>();
        AssignEffectTemplates(*effects);
        return effects;
    }
};

}  // namespace df::test
