/*
 * Resolves a whole lightning chain within Start and leaves a line behind to show it. Each search
 * takes the closest remaining candidate to the last monster struck, up to the current
 * teslaTowerLength, and strikes it at once. The line is then laid through the struck monsters in
 * the order they were hit.
 */
#include "weapons/LightningChainBullet.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "fx/EffectManager.h"
#include "progression/DataManager.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"
#include "weapons/RelicFactors.h"
#include "weapons/WeaponDamageSlider.h"

namespace df {
namespace {

// Read at every hit.
const DataManager::Stat kTeslaTowerLength("teslaTowerLength");
const DataManager::Stat kTeslaTowerDamage("teslaTowerDamage");

// The candidate closest to p; ties keep the earlier one.
size_t ClosestTo(const std::vector<Monster*>& candidates, Vec3 p) {
    size_t best = 0;
    // The first candidate is read without a check, so the list must not be empty; the loop in
    // Start tests for that before each call.
    float bestDistance = Vec3::Distance(candidates[0]->transform().position(), p);
    for (size_t i = 1; i < candidates.size(); ++i) {
        const float distance = Vec3::Distance(candidates[i]->transform().position(), p);
        if (distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

}  // namespace

void LightningChainBullet::Start() {
    // Scheduled before anything else so that the object still goes away when the early return
    // below is taken.
    Destroy(&gameObject(), kLifeSeconds);
    Log("lightning chain bullet");
    lightningLine = GetComponentInChildren<LineRenderer>();

    // Static so that their storage is reused by later discharges; chain still holds the previous
    // strike until it is cleared.
    static std::vector<Monster*> candidates, chain;
    if (!MonsterManager::monstersInView(candidates)) return;
    chain.clear();
    const int n = int(kTeslaTowerLength.currentValue());
    Vec3 p = Vec3::zero();
    // Ends at the length or when the candidates run out: a length of 5 with 3 monsters in view
    // strikes 3.
    while (int(chain.size()) < n && !candidates.empty()) {
        const size_t index = ClosestTo(candidates, p);
        Monster* monster = candidates[index];
        chain.push_back(monster);
        const float damage =
            kTeslaTowerDamage.currentValue() * RelicFactors::electricDamageMultiplier();
        monster->Hit(damage);
        monster->Stun();
        const Vec3 position = monster->transform().position();
        if (EffectManager* effects = EffectManager::instance)
            effects->SpawnEffect("teslaTowerHitEffect", position, Quat::Euler(-90, 0, 0));
        if (WeaponDamageSlider* bar = WeaponDamageSlider::teslaTowerWeaponDamageSlider) bar->DealDamage(damage);
        // Removing the struck monster keeps the chain from returning to it.
        candidates.erase(candidates.begin() + std::ptrdiff_t(index));
        p = position;
    }

    if (lightningLine) {
        const Vec3 origin = transform().position();
        // One point more than the monsters struck, for the chain's start: 3 monsters give 4
        // points.
        lightningLine->SetPositionCount(int(chain.size()) + 1);
        lightningLine->SetPosition(0, Vec3::zero());
        for (size_t k = 0; k < chain.size(); ++k)
            lightningLine->SetPosition(int(k) + 1, chain[k]->transform().position() - origin);
    }
    Destroy(&gameObject(), kChainShowSeconds);
}

}  // namespace df
