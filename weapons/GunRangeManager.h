// The gun range ring around the base: rebuilt for the current range, faded in as a wave begins and
// out when it is cleared. Sits at the world origin.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace df {

class LineRenderer;

// A line's start and end colours.
struct Color2 {
    Color ca, cb;
};

class GunRangeManager : public Component {
public:
    static inline GunRangeManager* instance = nullptr;
    static constexpr int kRingPointCount = 40;
    static constexpr float kViewRangeAuthoredRadius = 4;  // the range area is drawn for this radius at scale 1

    LineRenderer* rangeLine = nullptr;
    GameObject* viewRange = nullptr;
    Color2 color2a{Color{1, 1, 1, 0}, Color{1, 1, 1, 0}};
    Color2 color2b{Color{1, 1, 1, 1}, Color{1, 1, 1, 1}};

    void Awake() override { instance = this; }
    void Start() override { UpdateRange(); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    static float rangeRadius();

    void UpdateRange();
    void ShowRange();
    void HideRange();

private:
    void FadeLine(Color2 from, Color2 to);
};

}  // namespace df
