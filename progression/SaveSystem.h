// Saves and loads the record files in the persistent data folder.
// A file that exists but is damaged is moved aside, logged and treated as missing; one that cannot be
// read for a passing reason (permissions, an I/O error) is left alone and never overwritten while the
// game runs. A failed write is logged once and leaves the previous file as it was. What the player
// must know of this is kept as notices for the screen.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "progression/SaveRecords.h"

namespace df {

struct SaveNotice {
    enum class Kind {
        notSaving,   // the last save of file failed
        unreadable,  // file is there but cannot be read: it is not saved until it can be
        setAside,    // file was damaged and is kept as aside
    };
    Kind kind;
    std::string file;   // "player.fun"
    std::string aside;  // setAside: the new name
    bool operator==(const SaveNotice&) const = default;
};

class SaveSystem {
public:
    static constexpr std::string_view kPlayerFile = "/player.fun";
    static constexpr std::string_view kHistoryFile = "/history.fun";
    static constexpr std::string_view kOptionsFile = "/options.fun";
    static constexpr std::string_view kRoundFile = "/round.fun";  // only while a round is kept

    static void SaveGameData();
    static void SaveHistoryData();
    static void SaveOptionsData();
    static std::optional<GameData> LoadGameData();
    static std::optional<HistoryData> LoadHistoryData();
    static std::optional<OptionsData> LoadOptionsData();
    static void SaveRoundData(const RoundData& round);
    static std::optional<RoundData> LoadRoundData();
    // The round is over and its diamonds are saved; a missing file is fine.
    static void DeleteRoundData();

    // Snapshot the owners' fields into a fresh record. HistoryManager and OptionsManager set
    // these when they exist; until then the matching save logs a line and writes nothing.
    static std::function<HistoryData()> historyDataSource;
    static std::function<OptionsData()> optionsDataSource;

    // Files that are not being saved now, by name.
    static std::vector<SaveNotice> Problems();
    // Files set aside since the last call; each is told once.
    static std::vector<SaveNotice> TakeSetAside();
    // Forgets every problem and notice; a test or a fresh data folder.
    static void ResetStatus();
};

}  // namespace df
