#include "flow/Star.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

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

void Star::Update() {
    float a = std::cos(Time::time() * shainingSpeed + offset);
    if (a > kFullyLitAbove) a = 1;
    lightStrength = a;
    if (starSprite) starSprite->color = Color::white().WithAlpha(Mathf::Clamp01(a));
}

}  // namespace df
