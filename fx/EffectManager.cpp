#include "fx/EffectManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "progression/DataManager.h"
#include "progression/OptionsManager.h"

namespace df {
namespace {
enum class Turn { passed, flat };                  // flat: −90° about x, whatever was passed
enum class Sizing { keep, fixed, missileRadius };  // missileRadius: scale × the current missile radius

struct EffectRule {
    std::string_view name;
    const Template* EffectManager::*effect;
    Vec3 offset;
    Turn turn;
    Sizing sizing;
    float scale;
    float lifetimeSeconds;
};

using E = EffectManager;
// The complete set of effect names. The tesla hit is turned flat right after spawning and the missile
// explosion ignores the rotation passed; both come out the same, lying on the ground.
constexpr EffectRule kEffects[] = {
    {"bulletHit", &E::bulletHitEffect, {}, Turn::passed, Sizing::fixed, 0.5f, 2},
    {"lightningFenceHit", &E::lightningFenceHitEffect, {0, 0.35f, 0}, Turn::passed, Sizing::fixed, 0.2f, 2},
    {"teslaTowerHitEffect", &E::teslaTowerHitEffect, {}, Turn::flat, Sizing::fixed, 0.8f, 5},
    {"missileExplosion", &E::missileExplosionEffect, {}, Turn::flat, Sizing::missileRadius, 0.5f, 5},
    {"stunedMissileExplosion", &E::stunMissileExplosionEffect, {}, Turn::passed, Sizing::fixed, 0.25f, 5},
    {"mushRoomExplosion", &E::mushroomExplosionEffect, {}, Turn::passed, Sizing::fixed, 0.5f, 5},
    {"topLaserHitEffect", &E::topLaserHitEffect, {}, Turn::passed, Sizing::fixed, 0.3f, 3},
    {"monsterBombExplosionEffect", &E::monsterBombExplosionEffect, {}, Turn::passed, Sizing::fixed, 0.3f, 5},
    {"digOutEffect", &E::digOutEffect, {}, Turn::passed, Sizing::fixed, 1, 5},
    {"baseHittedEffect", &E::baseHitEffect, {}, Turn::passed, Sizing::fixed, 1, 5},
    {"baseExplosionEffect", &E::baseExplosionEffect, {}, Turn::passed, Sizing::fixed, 1, 5},
    {"shipLandedEffect", &E::shipLandedEffect, {}, Turn::passed, Sizing::fixed, 1, 5},
    {"bodyBloodMark", &E::bodyBloodMark, {}, Turn::passed, Sizing::keep, 1, 5},
    {"deadBodyPieces", &E::deadBodyPieces, {}, Turn::passed, Sizing::keep, 1, 5},
};

const EffectRule* FindRule(std::string_view name) {
    for (const EffectRule& rule : kEffects)
        if (rule.name == name) return &rule;
    return nullptr;
}

float ScaleOf(const EffectRule& rule) {
    if (rule.sizing == Sizing::missileRadius) return DataManager::getCurrentValueByString("missileRadius") * rule.scale;
    return rule.scale;
}
}  // namespace

std::vector<Ref<GameObject>>& EffectManager::LiveAt(size_t rule) {
    live_.resize(std::size(kEffects));
    Live& live = live_[rule];
    // Every hit asks, and under a crowd the list is full: it is swept only once something went.
    if (live.sweptAtGone != ObjectTable::GoneCount()) {
        std::erase_if(live.effects, [](const Ref<GameObject>& effect) { return !effect; });
        live.sweptAtGone = ObjectTable::GoneCount();
    }
    return live.effects;
}

int32_t EffectManager::LiveCount(std::string_view effectName) {
    const EffectRule* rule = FindRule(effectName);
    return rule ? int32_t(LiveAt(size_t(rule - kEffects)).size()) : 0;
}

void EffectManager::SpawnEffect(std::string_view effectName, Vec3 pos, Quat qua) {
    if (!OptionsManager::effectOn) return;
    const EffectRule* rule = FindRule(effectName);
    if (!rule) {
        LogWarningf("no effect named \"{}\"", effectName);
        return;
    }
    std::vector<Ref<GameObject>>& live = LiveAt(size_t(rule - kEffects));
    if (int32_t(live.size()) >= maxLivePerEffect) return;
    const Template* effect = this->*rule->effect;
    if (!effect) {
        LogWarningf("the effect \"{}\" has no template", effectName);
        return;
    }
    // Awake waits for the scope, so the effect's sounds start at the player's volume and its emitters at its size.
    Scene::BuildScope scope(scene());
    const Quat rotation = rule->turn == Turn::flat ? Quat::Euler(-90, 0, 0) : qua;
    GameObject* made = Instantiate(effect, pos + rule->offset, rotation);
    if (!made) return;
    live.push_back(made);
    if (rule->sizing != Sizing::keep) made->transform().SetLocalScale(ScaleOf(*rule));
    scene().Destroy(made, rule->lifetimeSeconds);
    for (AudioSource* source : made->GetComponentsInChildren<AudioSource>(true))
        source->SetVolume(OptionsManager::audioVolumeValue);
}

}  // namespace df
