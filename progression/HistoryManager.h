// One-time events already shown: the opening and five tips. Whoever sets a flag saves at once.
#pragma once
#include "engine/core/Component.h"
#include "progression/SaveRecords.h"

namespace df {

class HistoryManager : public Component {
public:
    static inline HistoryManager* instance = nullptr;

    static inline bool openingAnimationShowed = false;
    static inline bool tipUpgraedeWithDiamondShowed = false;
    static inline bool tipUpgradeWithGoldShowed = false;
    static inline bool tipLaunchShipShowed = false;
    static inline bool tipChangeGameSpeedShowed = false;
    static inline bool tipSkipAnimationShowed = false;

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // Without a history file nothing changes.
    static void LoadData();
    static void SaveData();
    static void ResetData();

    // The history record and the flags map by the same pairs both ways.
    static HistoryData CurrentHistoryData();
    static void ApplyHistoryData(const HistoryData& data);
    // Every flag false, as at program start; not saved.
    static void ResetStaticState() { ApplyHistoryData({}); }
};

}  // namespace df
