/*
 * Turns the pause fraction and the wave index into a bar position and a label, skipping whichever
 * widget is unset.
 */
#include "flow/TimeManager.h"

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace df {

void TimeManager::UpdateSlider(float _percent) {
    if (!sliderValue) return;
    if (std::isnan(_percent)) {
        if (!nanReported_) LogWarning("wave clock: the pause fraction is not a number; the bar shows empty");
        nanReported_ = true;
        _percent = 0;
    }
    // A fraction of 0.25 puts the bar at -333 * 0.75 = -249.75.
    sliderValue->transform().SetLocalPosition({Mathf::Lerp(kEmptyBarX, 0, _percent), 0, 0});
}

void TimeManager::UpdateWaveIndex(int32_t _waveIndex) {
    // Widened before adding, so the largest index cannot overflow.
    if (waveIndexLabel) waveIndexLabel->text = std::to_string(int64_t(_waveIndex) + 1);
}

}  // namespace df
