/*
 * Writes a value into a child text mesh and runs the pop-up as a coroutine that ends by destroying
 * its own object.
 */
#include "fx/DamageValueText.h"

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"

namespace df {

// From ten million up the form turns exponential: 12345678 gives 1.234568e+07.
std::string DamageValueText::FormatValue(float value) { return fmt::format("{:.7g}", value); }

void DamageValueText::SetText(float value) {
    valueText = GetComponentInChildren<TextMesh>();
    if (!valueText) return;
    valueText->text = FormatValue(value);
    valueText->sortingOrder = kSortingOrder;
}

void DamageValueText::Start() { StartCoroutine(PopSequence()); }

Routine DamageValueText::PopSequence() {
    transform().SetLocalScale(0);
    Tween::Scale(transform(), 1.0f, 0.1f);
    // This wait includes the 0.1 s of growth, leaving 0.4 s at full size.
    co_await Wait(0.5f);
    Tween::Scale(transform(), 0.0f, 0.35f);
    co_await Wait(0.3f);
    Destroy(&gameObject());
}

}  // namespace df
