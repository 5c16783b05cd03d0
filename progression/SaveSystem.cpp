#include "progression/SaveSystem.h"

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "progression/DataManager.h"
#include "progression/SaveCodec.h"
#include "progression/SaveFile.h"

namespace df {

std::function<HistroryData()> SaveSystem::historyDataSource;
std::function<OptionsData()> SaveSystem::optionsDataSource;

namespace {

std::string FilePath(std::string_view fileName) { return Application::persistentDataPath() + std::string(fileName); }

std::string ShortName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

template <class Record>
void SaveRecord(std::string_view fileName, const Record& record) {
    if (Application::persistentDataPath().empty()) {
        LogWarningf("could not save {}: there is no data folder", fileName.substr(1));
        return;
    }
    const std::string path = FilePath(fileName);
    std::string error;
    if (!SaveFile::Write(path, EncodeRecord(record), error))
        LogWarningf("could not save {}: {}; the previous file is kept", fileName.substr(1), error);
}

template <class Record>
std::optional<Record> LoadRecord(std::string_view fileName, std::string_view missingLine = {}) {
    if (Application::persistentDataPath().empty()) return std::nullopt;
    const std::string path = FilePath(fileName);
    SaveFile::ReadResult file = SaveFile::Read(path);
    if (file.status == SaveFile::ReadStatus::missing) {
        if (!missingLine.empty()) Log(missingLine);
        return std::nullopt;
    }
    std::string error = std::move(file.error);
    if (file.status == SaveFile::ReadStatus::ok)
        if (auto record = DecodeRecord<Record>(file.bytes, error)) return record;

    std::string asideError;
    const std::string aside = SaveFile::SetAside(path, asideError);
    if (aside.empty())
        LogWarningf("save file {} is unusable ({}) and could not be moved aside ({}); carrying on without it",
                    fileName.substr(1), error, asideError);
    else
        LogWarningf("save file {} is unusable ({}); kept it as {} and carrying on without it",
                    fileName.substr(1), error, ShortName(aside));
    return std::nullopt;
}

template <class Record>
void SaveFromSource(std::string_view fileName, const std::function<Record()>& source) {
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
std::optional<HistroryData> SaveSystem::LoadHistoryData() { return LoadRecord<HistroryData>(kHistoryFile); }
std::optional<OptionsData> SaveSystem::LoadOptionsData() { return LoadRecord<OptionsData>(kOptionsFile); }

}  // namespace df
