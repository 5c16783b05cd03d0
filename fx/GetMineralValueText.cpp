/*
 * Starts the label's rise and its timed removal together on waking, both over the same second; the
 * amount and colour come through a separate call.
 */
#include "fx/GetMineralValueText.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"

namespace df {
namespace {

constexpr float kRiseHeight = 1;
constexpr float kLifeSeconds = 1;

}  // namespace

void GetMineralValueText::Awake() {
    Tween::MoveY(transform(), transform().position().y + kRiseHeight, kLifeSeconds);
    Destroy(&gameObject(), kLifeSeconds);
}

void GetMineralValueText::SetValue(int32_t value, MineralType _mineralType) {
    if (!valueText) return;
    valueText->text = "+ " + std::to_string(value);
    // A kind other than these two leaves the colour as it was.
    if (_mineralType == MineralType::gold) valueText->color = goldColor;
    if (_mineralType == MineralType::diamond) valueText->color = diamondColor;
}

}  // namespace df
