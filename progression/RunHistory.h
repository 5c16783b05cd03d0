// Every finished run of the voyage (wave reached, how it ended, what it brought, how long it took)
// and the lifetime totals, kept in a file of its own. Process-wide like the other saved state:
// loaded when the scene is created, and each finished run is added and saved at once.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace df {

struct RunRecord {
    enum class Ending : uint8_t { returned, lost };
    int32_t wave = 0;  // waves of the run reached, the one running at its end included
    Ending ending = Ending::returned;
    int32_t gold = 0;      // from kills and mines
    int32_t diamonds = 0;  // brought home: carried at the end, after any loss
    int32_t relics = 0;
    float seconds = 0;  // real time from landing to the end, at whatever game speed
    bool operator==(const RunRecord&) const = default;
};

struct RunTotals {
    int32_t runs = 0, bestWave = 0, gold = 0, diamonds = 0, relics = 0;
    float seconds = 0;
};

class RunHistory : public Component {
public:
    static constexpr std::string_view kFile = "/runs.json";
    static inline std::vector<RunRecord> runs;

    void Awake() override;  // loads, and names the history in state dumps

    // Without a file, or with one that cannot be used (kept aside), the history is empty.
    static void LoadData();
    static void SaveData();
    static void AddRun(const RunRecord& run);  // and saves
    static RunTotals Totals();
    static void ResetData();  // empties it and saves
    static void ResetStaticState() { runs.clear(); }

    static std::string_view EndingName(RunRecord::Ending ending);
    // "1:05:09" for 3909 seconds.
    static std::string FormatPlayTime(float seconds);
};

}  // namespace df
