// The desktop build has no advertising SDK: each request becomes one log line.
#pragma once
#include "ads/AdService.h"

namespace df {

class DesktopAdService : public AdService {
public:
    void LoadFullScreenVideo() override;
    void ShowFullScreenVideo() override;
    void LoadRewardedVideo() override;
};

}  // namespace df
