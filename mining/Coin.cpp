#include "mining/Coin.h"

#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "progression/CoinsManager.h"
#include "waves/Base.h"

namespace df {
namespace {

constexpr float kTurnBlend = 0.075f;   // per physics step, not per second
constexpr float kPickUpDistance = 0.25f;

}  // namespace

// The spawner moves the coin onto the monster only after this, so the first term is the
// template's own position.
void Coin::Awake() {
    dir = transform().position().normalized() + Random::insideUnitSphere() * 0.5f + Vec3::up();
    if (auto* sprite = GetComponentInChildren<SpriteRenderer>())
        sprite->transform().SetLocalEulerAngles({0, 0, float(Random::Range(0, 360))});
}

// The pick-up test uses the distance from before this step's move.
void Coin::FixedUpdate() {
    if (gameObject().destroyRequested()) return;  // a later step of the same frame must not pay again
    const Vec3 base = Base::instance ? Base::instance->transform().position() : Vec3::zero();
    const Vec3 toBase = (base - transform().position()).normalized();
    const float distance = Vec3::Distance(base, transform().position());
    dir = dir + (toBase - dir) * kTurnBlend;
    transform().SetPosition(transform().position() + dir * (Time::deltaTime * moveSpeed));
    if (distance < kPickUpDistance) {
        Destroy(&gameObject());
        ++collectedCount;
        if (CoinsManager::instance) CoinsManager::instance->AddMoney(1);
    }
}

}  // namespace df
