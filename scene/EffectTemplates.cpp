/*
 * Turns the effect descriptions under "Effects" into templates and hands those templates to the
 * effect manager. Registration parses each text and stores a builder under "Effects/" plus the
 * text's name; a builder makes a new object with its sound and emitters each time it runs.
 * Assignment looks templates up by the same kind of key, so registration has to come first.
 */
#include "scene/EffectTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "fx/EffectManager.h"
#include "scene/EffectSpec.h"

namespace df {
namespace {
void AddEmitter(GameObject& effect, const EmitterSpec& e) {
    GameObject* object = GameObject::Create(e.name, &effect.transform());
    object->transform().SetLocalPosition(e.position);
    object->transform().SetLocalEulerAngles(e.rotation);
    auto* p = object->AddComponent<ParticleSystem>();
    p->duration = e.duration;
    p->looping = false;
    p->startLifetime = e.lifetime;
    p->startSpeed = e.speed;
    p->startSize = e.size;
    p->gravityModifier = e.gravity;
    p->maxParticles = e.maxParticles;
    p->scalingMode = ParticleScaling::hierarchy;  // the effect's scale sizes the whole effect
    p->rateOverTime = e.rate;
    p->bursts = e.bursts;
    p->shape = e.shape;
    p->radius = e.radius;
    p->angle = e.angle;
    p->sizeOverLifetimeStart = e.growStart;
    p->sizeOverLifetimeEnd = e.growEnd;
    // Takes as many colour keys as both sides can hold. Keys beyond the particle system's own
    // slots are dropped, so the loop below cannot index past either container.
    p->colorKeyCount = int(std::min(e.colors.size(), p->colorOverLifetime.size()));
    for (int i = 0; i < p->colorKeyCount; ++i) p->colorOverLifetime[size_t(i)] = e.colors[size_t(i)];
    p->blend = e.blend;
    p->sortingOrder = e.sortingOrder;
    // An empty path leaves the component's own sprite setting alone instead of asking for a
    // resource with no name.
    if (!e.sprite.empty()) p->sprite = Resources::LoadSprite(e.sprite);
    p->velocityStretch = e.stretch;
}

GameObject* BuildEffect(const std::string& name, const EffectSpec& description) {
    GameObject* effect = GameObject::Create(name);
    effect->transform().SetLocalScale(description.scale);
    if (!description.sound.empty()) {
        auto* sound = effect->AddComponent<AudioSource>();
        sound->clip = Resources::LoadClip(description.sound);
        sound->playOnAwake = true;
    }
    for (const EmitterSpec& emitter : description.emitters) AddEmitter(*effect, emitter);
    return effect;
}

const Template* Effect(const char* name) { return Resources::LoadTemplate(std::string("Effects/") + name); }
}  // namespace

void RegisterEffectTemplates() {
    for (const TextAsset* text : Resources::LoadAllText("Effects")) {
        auto description = ParseEffectSpec(text->text, text->path);
        // A text that gives no description gets no template under its name, and the remaining
        // texts still register.
        if (!description) continue;
        // The builder outlives this loop, so it has to own the description. Through the shared
        // pointer, copies of the builder use one constant description instead of each copying the
        // emitter list.
        auto shared = std::make_shared<const EffectSpec>(std::move(*description));
        Resources::RegisterTemplate("Effects/" + text->name,
                                    [name = text->name, shared] { return BuildEffect(name, *shared); });
    }
}

void AssignEffectTemplates(EffectManager& manager) {
    manager.bulletHitEffect = Effect("bulletHit");
    manager.deadBodyPieces = Effect("deadBodyPieces");
    manager.bodyBloodMark = Effect("bodyBloodMark");
    manager.missileExplosionEffect = Effect("missileExplosion");
    manager.lightningFenceHitEffect = Effect("lightningFenceHit");
    manager.mushroomExplosionEffect = Effect("mushRoomExplosion");
    manager.stunMissileExplosionEffect = Effect("stunedMissileExplosion");
    manager.topLaserHitEffect = Effect("topLaserHitEffect");
    manager.shipLandedEffect = Effect("shipLandedEffect");
    manager.baseHitEffect = Effect("baseHittedEffect");
    manager.digOutEffect = Effect("digOutEffect");
    manager.baseExplosionEffect = Effect("baseExplosionEffect");
    manager.monsterBombExplosionEffect = Effect("monsterBombExplosionEffect");
    manager.teslaTowerHitEffect = Effect("teslaTowerHitEffect");
}

}  // namespace df
