// The damage number that pops up over a hit monster, grows in, holds, shrinks and goes.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace df {

class TextMesh;

class DamageValueText : public Component {
public:
    static constexpr int kSortingOrder = 99;  // above every sprite of the battlefield

    // At most this many numbers float at once; hits beyond it show none until one goes.
    static constexpr int kMaxLive = 200;

    TextMesh* valueText = nullptr;  // found among its children when the value is set

    static bool RoomForOneMore() { return liveCount_ < kMaxLive; }

    void Awake() override { ++liveCount_; }
    void OnDestroy() override { --liveCount_; }
    void Start() override;
    void SetText(float value);

    // Shortest form, at most seven significant digits; a whole number shows without decimals.
    static std::string FormatValue(float value);

private:
    Routine PopSequence();
    static inline int liveCount_ = 0;
};

}  // namespace df
