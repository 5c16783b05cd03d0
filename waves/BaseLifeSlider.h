// The base's life display: a half-circle arc of up to 30 points in front of the base that
// shortens as life drops, and a tick mark every 5 points of full life along the same arc.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace df {

class LineRenderer;

class BaseLifeSlider : public Component {
public:
    LineRenderer* lifeCircleValueLine = nullptr;
    GameObject* lifeSeparatorTemplate = nullptr;  // kept inactive
    std::vector<Ref<GameObject>> separatorsList;

    static constexpr int kArcPoints = 30;
    static constexpr float kRadius = 0.5f;
    static constexpr float kLifePerSeparator = 5;
    // A guard against absurd stats: no more ticks than this are drawn.
    static constexpr int kMaxSeparators = 400;

    void Awake() override { separatorsList.clear(); }

    void UpdateSlider(float _percent) { SetLifeCircleLine(_percent); }
    void SetLifeCircleLine(float lifePercent);
    void SetSeparators(float lifeMax);
};

}  // namespace df
