#include "mining/DiamondInSpace.h"

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace df {
namespace {

constexpr float kTurnBlend = 0.01f;  // per frame, not per second
constexpr float kFlightSpeed = 4;
constexpr float kArrivalDistance = 0.3f;

}  // namespace

// The spin goes on the sprite, which faces the camera, so it turns in the picture's plane.
void DiamondInSpace::Start() {
    dir = Vec3{Random::value() - 0.5f, -1, 0}.normalized();
    if (auto* sprite = GetComponentInChildren<SpriteRenderer>())
        sprite->transform().SetLocalEulerAngles({0, 0, float(Random::Range(0, 360))});
}

void DiamondInSpace::Update() {
    GameObject* store = motherShipLibrary;
    if (!store) {
        LogWarning("a diamond in space has no store to fly to");
        Destroy(&gameObject());
        return;
    }
    const Vec3 target = store->transform().position();
    dir = dir + ((target - transform().position()).normalized() - dir) * kTurnBlend;
    transform().SetPosition(transform().position() + dir * (Time::deltaTime * kFlightSpeed));
    if (Vec3::Distance(target, transform().position()) < kArrivalDistance) Destroy(&gameObject());
}

}  // namespace df
