/*
 * Turns records into files and back and remembers how that went for each file. Saves end in
 * SaveRecord and loads in LoadRecord, and the two share one FileState per file name. A load that
 * cannot read a file marks it, and SaveRecord then refuses to write it until a later load clears
 * the mark, so a file must be loaded before its first save for this to protect it. Problems
 * reports the marks, and TakeSetAside hands over the notices of moved files.
 */
#include "progression/SaveSystem.h"

#include <filesystem>
#include <map>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/SafeFile.h"
#include "progression/DataManager.h"
#include "progression/SaveCodec.h"

namespace df {

std::function<HistoryData()> SaveSystem::historyDataSource;
std::function<OptionsData()> SaveSystem::optionsDataSource;

namespace {

struct FileState {
    bool writeFailing = false;  // logged once, until a save works again
    bool unreadable = false;    // never overwritten until a load reads it
};
// Keyed by the file name without its slash, such as "player.fun"; the first save or load that
// looks a name up adds its entry.
std::map<std::string, FileState, std::less<>> files;
std::vector<SaveNotice> setAside;

// The file names start with a slash, so the data path is joined without a separator.
std::string FilePath(std::string_view fileName) { return Application::persistentDataPath() + std::string(fileName); }

std::string ShortName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

void WriteFailed(std::string_view name, FileState& state, std::string_view why) {
    if (!state.writeFailing) LogWarningf("could not save {}: {}; progress is not being saved", name, why);
    state.writeFailing = true;
}

template <class Record>
void SaveRecord(std::string_view fileName, const Record& record) {
    const std::string_view name = fileName.substr(1);
    FileState& state = files[std::string(name)];
    if (state.unreadable) return;  // said at the load; writing now would replace what is still there
    // With an empty data path, FilePath would give "/player.fun", a file at the root of the file
    // system.
    if (Application::persistentDataPath().empty()) return WriteFailed(name, state, "there is no data folder");
    const std::string path = FilePath(fileName);
    std::error_code code;
    // Asked before the write, because only then does it tell whether there was a previous file to
    // keep. With the error code, a failed check gives false instead of throwing.
    const bool existed = std::filesystem::exists(path, code);
    std::string error;
    if (!SafeFile::Write(path, EncodeRecord(record), error))
        return WriteFailed(name, state, error + (existed ? ", the previous file is kept" : ""));
    if (state.writeFailing) Logf("{} is saved again", name);
    state.writeFailing = false;
}

template <class Record>
std::optional<Record> LoadRecord(std::string_view fileName, std::string_view missingLine = {}) {
    if (Application::persistentDataPath().empty()) return std::nullopt;
    const std::string_view name = fileName.substr(1);
    FileState& state = files[std::string(name)];
    const std::string path = FilePath(fileName);
    SafeFile::ReadResult file = SafeFile::Read(path);
    if (file.status == SafeFile::ReadStatus::unreadable) {
        if (!state.unreadable)
            LogWarningf("cannot read {} ({}); it is left as it is and not saved until it can be read", name, file.error);
        state.unreadable = true;
        return std::nullopt;
    }
    // Reached for a missing or damaged file too. Saving is allowed again, unless a damaged file
    // cannot be moved aside below.
    if (state.unreadable) Logf("{} can be read again", name);
    state.unreadable = false;
    if (file.status == SafeFile::ReadStatus::missing) {
        if (!missingLine.empty()) Logf("{}: {} holds no progress yet", missingLine, name);
        return std::nullopt;
    }
    // Bytes that were read but do not decode end up here, as does a read with any remaining
    // status; both count as damage.
    std::string error = std::move(file.error);
    if (file.status == SafeFile::ReadStatus::ok)
        if (auto record = DecodeRecord<Record>(file.bytes, error)) return record;

    std::string asideError;
    const std::string aside = SafeFile::SetAside(path, asideError);
    // The damaged file still holds its name, so the next save would replace it; the unreadable
    // mark blocks that.
    if (aside.empty()) {
        LogWarningf("save file {} is unusable ({}) and could not be moved aside ({}); it is left as it is and not saved",
                    name, error, asideError);
        state.unreadable = true;
        return std::nullopt;
    }
    LogWarningf("save file {} is unusable ({}); kept it as {} and carrying on without it", name, error, ShortName(aside));
    setAside.push_back({SaveNotice::Kind::setAside, std::string(name), ShortName(aside)});
    return std::nullopt;
}

template <class Record>
void SaveFromSource(std::string_view fileName, const std::function<Record()>& source) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!source) {
        LogWarningf("could not save {}: nothing provides its record yet", fileName.substr(1));
        return;
    }
    SaveRecord(fileName, source());
}

}  // namespace

void SaveSystem::SaveGameData() { SaveRecord(kPlayerFile, DataManager::CurrentGameData()); }
void SaveSystem::SaveHistoryData() { SaveFromSource(kHistoryFile, historyDataSource); }
void SaveSystem::SaveOptionsData() { SaveFromSource(kOptionsFile, optionsDataSource); }

std::optional<GameData> SaveSystem::LoadGameData() { return LoadRecord<GameData>(kPlayerFile, "not file found"); }
std::optional<HistoryData> SaveSystem::LoadHistoryData() { return LoadRecord<HistoryData>(kHistoryFile); }
std::optional<OptionsData> SaveSystem::LoadOptionsData() { return LoadRecord<OptionsData>(kOptionsFile); }

std::vector<SaveNotice> SaveSystem::Problems() {
    std::vector<SaveNotice> problems;
    // Each file gives at most one notice. Both flags are set when a save fails and a later load
    // cannot read the file; unreadable then wins.
    for (const auto& [name, state] : files) {
        if (state.unreadable) problems.push_back({SaveNotice::Kind::unreadable, name, {}});
        else if (state.writeFailing) problems.push_back({SaveNotice::Kind::notSaving, name, {}});
    }
    return problems;
}

std::vector<SaveNotice> SaveSystem::TakeSetAside() { return std::exchange(setAside, {}); }

// Clearing the states also lifts the block on unreadable files, so the next save writes to them
// again.
void SaveSystem::ResetStatus() {
    files.clear();
    setAside.clear();
}

void SaveSystem::SaveRoundData(const RoundData& round) { SaveRecord(kRoundFile, round); }
std::optional<RoundData> SaveSystem::LoadRoundData() { return LoadRecord<RoundData>(kRoundFile); }

void SaveSystem::DeleteRoundData() {
    if (Application::persistentDataPath().empty()) return;
    std::error_code code;
    // For a missing file, remove returns false without an error, so DataWritten runs only when a
    // file was really removed and the warning only on a true failure.
    if (std::filesystem::remove(FilePath(kRoundFile), code)) Application::DataWritten();
    if (code) LogWarningf("could not remove {}: {}", kRoundFile.substr(1), code.message());
}

}  // namespace df
