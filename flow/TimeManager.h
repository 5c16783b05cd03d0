// The wave clock on the heads-up display: a bar for the pause left before the next wave, and
// the number of the current wave.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace df {

class Image;
class Text;

class TimeManager : public Component {
public:
    static inline TimeManager* instance = nullptr;

    // Set in the scene.
    Image* sliderValue = nullptr;  // the moving bar
    Text* waveIndexLabel = nullptr;

    // How far the bar slides out to the left when the pause is over.
    static constexpr float kEmptyBarX = -333;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // 1 shows the full bar, 0 an empty one; the fraction is clamped to [0, 1].
    void UpdateSlider(float _percent);
    // Shows the wave counted from 1.
    void UpdateWaveIndex(int32_t _waveIndex);

private:
    bool nanReported_ = false;  // a broken pause length would otherwise log on every step
};

}  // namespace df
