#include "flow/Star.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/time/Time.h"
#include "flow/StarsRoot.h"

namespace df {
namespace {

constexpr float kSlowestTwinkle = 1, kFastestTwinkle = 2;
constexpr float kFullyLitAbove = 0.5f;

}  // namespace

void Star::Awake() {
    shainingSpeed = Random::Range(kSlowestTwinkle, kFastestTwinkle);
    starSprite = GetComponentInChildren<SpriteRenderer>(true);
    lightStrength = 0;
    offset = Random::Range(0.0f, 2 * Mathf::PI);
}

void Star::FrameUpdate() {
    if (!Graphics::enabled) return;  // only seen: a run that draws nothing skips it
    float a = std::cos(Time::time() * shainingSpeed + offset);
    if (a > kFullyLitAbove) a = 1;
    lightStrength = a;
    if (starSprite) starSprite->color = Color::white().WithAlpha(Mathf::Clamp01(a));
    Streak();
}

// The field moves along its x axis; the sprite sits on its own child, so the star's size stays.
void Star::Streak() {
    if (!starSprite || streakPerSpeed <= 0) return;
    const float speed = StarsRoot::instance ? std::abs(StarsRoot::instance->speed) : 0;
    starSprite->transform().SetLocalScale({1 + speed * streakPerSpeed, 1, 1});
}

}  // namespace df
