// The game's only contact with the ads: keeps a full-screen video ad loaded through the ad service
// on its object and shows it when asked. Nothing waits for an ad or rewards one.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace df {

class AdService;
class Text;

class ADCanvas : public Component {
public:
    static inline ADCanvas* instance = nullptr;
    static constexpr float kFirstLoadDelaySeconds = 0.5f;
    static constexpr float kReloadDelaySeconds = 5;

    AdService* adService = nullptr;  // found on the same object
    Ref<Text> adChanceText;          // set in the template
    float adChance = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void LoadFullScreenAD();
    void ShowFullScreenAD();
    void LoadRewardAD();
    void LoadButtonClick();
};

}  // namespace df
