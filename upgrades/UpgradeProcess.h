// The row of level points under an upgrade node: levels saved with diamonds, levels bought with
// gold in this round, and levels still to buy, each in its own colour.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace df {

class SpriteRenderer;

class UpgradeProcess : public Component {
public:
    static constexpr int kBackgroundOrder = 200;
    static constexpr int kPointOrder = 201;
    // Points run from -kHalfSpan r to +kHalfSpan r; at this scale ten fit the groove, each gem
    // 12 screen pixels wide at 1920 x 1080, its rim 15.
    static constexpr float kHalfSpan = 0.95f;
    static constexpr Vec3 kPointScale{0.9f, 0.9f, 0};

    SpriteRenderer* upgradePointTemplate = nullptr;  // set by the template
    SpriteRenderer* bg = nullptr;                    // set by the template
    std::vector<SpriteRenderer*> levelPoints;
    Color pointDefaultColor = Color::white();
    Color pointUpgradePermanentColor = Color::white();
    Color pointUpgradeTemporaryColor = Color::white();
    bool hide = false;
    int32_t permanentLevel = 0;

    void Awake() override;

    void SetUpgradePoints(int32_t count, float radius);
    void SetPermanentUpgradePoints(int32_t level);
    void UpdateUpgradePoints(int32_t level);
    void Show();
    void Hide();
};

}  // namespace df
