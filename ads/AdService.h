// What the game asks of an advertising SDK: a component on the ad canvas's object. Nothing passes
// either way; the SDK keeps the loaded ad itself, and the game never asks whether it worked.
#pragma once
#include "engine/core/Component.h"

namespace df {

class AdService : public Component {
public:
    virtual void LoadFullScreenVideo() = 0;
    virtual void ShowFullScreenVideo() = 0;
    virtual void LoadRewardedVideo() = 0;
};

}  // namespace df
