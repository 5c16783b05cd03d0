// The damage panel: every 31st frame it sizes each weapon's bar by its share of the best total of
// the wave. The wave director resets the totals and damageMax when a wave begins.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace df {

class WeaponDamageSlider;

class WeaponDamageSettlementManager : public Component {
public:
    static inline WeaponDamageSettlementManager* instance = nullptr;
    static constexpr float kFramesBetweenRefreshes = 30;

    std::vector<WeaponDamageSlider*> weaponDamageSliders;  // its children
    float damageMax = 1;  // the best total since the wave began, never below 1
    float frameIndex = 0;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ResetDamageMaxValue() { damageMax = 1; }
    void Refresh();
};

}  // namespace df
