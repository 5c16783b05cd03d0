// Spawns visual effects by name, so gameplay code never holds an effect template itself.
#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"

namespace df {

class Template;

class EffectManager : public Component {
public:
    static inline EffectManager* instance = nullptr;

    // One template per effect, set by the scene.
    const Template* bulletHitEffect = nullptr;
    const Template* deadBodyPieces = nullptr;
    const Template* bodyBloodMark = nullptr;
    const Template* missileExplosionEffect = nullptr;
    const Template* lightningFenceHitEffect = nullptr;
    const Template* mushRoomExplosionEffect = nullptr;
    const Template* stunedMissileExplosionEffect = nullptr;
    const Template* topLaserHitEffect = nullptr;
    const Template* shipLandedEffect = nullptr;
    const Template* baseHittedEffect = nullptr;
    const Template* digOutEffect = nullptr;
    const Template* baseExplosionEffect = nullptr;
    const Template* monsterBombExplosionEffect = nullptr;
    const Template* teslaTowerHitEffect = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // Nothing at all while the effects option is off; the effect removes itself after its lifetime.
    void SpawnEffect(std::string_view effectName, Vec3 pos, Quat qua);
};

}  // namespace df
