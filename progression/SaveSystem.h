// Saves and loads the three record files in the persistent data folder.
// A file that exists but cannot be used is moved aside, logged and treated as missing;
// a failed write is logged and leaves the previous file as it was.
#pragma once
#include <functional>
#include <optional>

#include "progression/SaveRecords.h"

namespace df {

class SaveSystem {
public:
    static constexpr std::string_view kPlayerFile = "/player.fun";
    static constexpr std::string_view kHistoryFile = "/history.fun";
    static constexpr std::string_view kOptionsFile = "/options.fun";

    static void SaveGameData();
    static void SaveHistoryData();
    static void SaveOptionsData();
    static std::optional<GameData> LoadGameData();
    static std::optional<HistroryData> LoadHistoryData();
    static std::optional<OptionsData> LoadOptionsData();

    // Snapshot the owners' fields into a fresh record. HistoryManager and OptionsManager set
    // these when they exist; until then the matching save logs a line and writes nothing.
    static std::function<HistroryData()> historyDataSource;
    static std::function<OptionsData()> optionsDataSource;
};

}  // namespace df
