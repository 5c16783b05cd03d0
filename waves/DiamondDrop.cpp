#include "waves/DiamondDrop.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace df {
namespace {

constexpr Vec3 kGravity{0, -10, 0};
constexpr int kSpeedMin = 5, kSpeedMax = 11;  // whole units per second, both possible

}  // namespace

void DiamondDrop::Awake() {
    const float r1 = Random::value(), r2 = Random::value(), r3 = Random::value();
    speed = Vec3{r1 - 0.5f, r2 + 1, r3 - 0.5f}.normalized() * float(Random::Range(kSpeedMin, kSpeedMax + 1));
}

// Below the ground it rests where it is; a drop is never picked up.
void DiamondDrop::Update() {
    if (transform().position().y < 0) return;
    speed += kGravity * Time::deltaTime;
    transform().SetPosition(transform().position() + speed * Time::deltaTime);
}

}  // namespace df
