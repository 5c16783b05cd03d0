// Spawns visual effects by name, so gameplay code never holds an effect template itself.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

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
    const Template* mushroomExplosionEffect = nullptr;
    const Template* stunMissileExplosionEffect = nullptr;
    const Template* topLaserHitEffect = nullptr;
    const Template* shipLandedEffect = nullptr;
    const Template* baseHitEffect = nullptr;
    const Template* digOutEffect = nullptr;
    const Template* baseExplosionEffect = nullptr;
    const Template* monsterBombExplosionEffect = nullptr;
    const Template* teslaTowerHitEffect = nullptr;

    // At most this many of one effect live at once: a crowd under every weapon would otherwise make
    // thousands of emitters. Further spawns of that effect are skipped until one goes.
    int32_t maxLivePerEffect = 96;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // Nothing at all while the effects option is off; the effect removes itself after its lifetime.
    void SpawnEffect(std::string_view effectName, Vec3 pos, Quat qua);
    int32_t LiveCount(std::string_view effectName);

private:
    // The live instances of each effect, by its place in the effect table.
    struct Live {
        std::vector<Ref<GameObject>> effects;
        uint64_t sweptAtGone = UINT64_MAX;  // the count of objects gone when dead ones were last dropped
    };
    std::vector<Live> live_;
    std::vector<Ref<GameObject>>& LiveAt(size_t rule);  // by the rule's place in the table
};

}  // namespace df
