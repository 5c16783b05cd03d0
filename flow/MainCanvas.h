// The heads-up display; its panels come later.
#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/resources/Resources.h"

namespace df {

class MainCanvas : public Component {
public:
    static inline MainCanvas* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    static constexpr std::string_view kRelicBootyTemplate = "Prefab/UI/RelicBootyPanel_prefab";
    // The relic choice, spawned under the canvas.
    static void SpawnRelicBooty() {
        Instantiate(Resources::LoadTemplate(kRelicBootyTemplate), instance ? &instance->transform() : nullptr);
    }

    void GameRoundBegin() {}
    void GameRoundEnd() {}
};

}  // namespace df
