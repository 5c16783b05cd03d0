// The lightning fence: a band just inside the edge of the gun range. When charged, and while a wave is
// on, it strikes every monster in the band at once, damaging and slowing them.
#pragma once
#include "engine/core/Component.h"

namespace df {

class LineRenderer;

class LightningFenceController : public Component {
public:
    static inline LightningFenceController* instance = nullptr;
    static constexpr float kChargeThreshold = 0.5f;
    static constexpr int kRingPointCount = 40;

    LineRenderer* lightningLine = nullptr;  // the band's inner edge
    float timer = 0;
    float fireSpeed = 1;

    void Awake() override { instance = this; }
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    static float rangeInside();
    static float rangeOutSide();

    void GetData();
    void UpdateLightningLine();

private:
    void Strike();
};

}  // namespace df
