/*
 * Reads and writes JSON files in the data folder through SafeFile without losing a file that turns
 * out bad. Load passes only parsed content to the caller's decode; damaged or rejected files are
 * moved aside. A file that cannot be read or moved has its path put in leftAlone, which Save
 * checks before it writes. File names must start with a slash: it joins them to the folder and is
 * cut off for the log.
 */
#include "progression/JsonSaveFile.h"

#include <filesystem>
#include <set>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/SafeFile.h"

namespace df::JsonSaveFile {
namespace {

// Files that are there but cannot be read now: never written over while the game runs.
std::set<std::string, std::less<>> leftAlone;

std::string PathOf(std::string_view fileName) { return Application::persistentDataPath() + std::string(fileName); }

void SetAside(const std::string& path, std::string_view fileName, std::string_view why) {
    std::string error;
    const std::string aside = SafeFile::SetAside(path, error);
    if (aside.empty()) {
        LogWarningf("{} is unusable ({}) and could not be moved aside ({}); it is left as it is and not saved",
                    fileName.substr(1), why, error);
        leftAlone.emplace(path);
        return;
    }
    LogWarningf("{} is unusable ({}); kept it as {} and carrying on without it", fileName.substr(1), why,
                std::filesystem::path(aside).filename().string());
}

}  // namespace

bool Load(std::string_view fileName, const std::function<bool(const nlohmann::json&)>& decode) {
    if (Application::persistentDataPath().empty()) return false;
    const std::string path = PathOf(fileName);
    SafeFile::ReadResult file = SafeFile::Read(path);
    switch (file.status) {
        case SafeFile::ReadStatus::missing: return false;
        case SafeFile::ReadStatus::unreadable:
            // The insertion succeeds only the first time, so repeated loads of the same unreadable
            // file warn once.
            if (leftAlone.emplace(path).second)
                LogWarningf("cannot read {} ({}); it is left as it is and not saved until it can be read",
                            fileName.substr(1), file.error);
            return false;
        case SafeFile::ReadStatus::damaged: SetAside(path, fileName, file.error); return false;
        case SafeFile::ReadStatus::ok: break;
    }
    // Reading worked, so saving is allowed again. This comes before the content checks because
    // SetAside may have to put the path back.
    leftAlone.erase(path);
    // The last argument turns exceptions off; malformed text gives a discarded value instead.
    const nlohmann::json content = nlohmann::json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
    if (content.is_discarded()) {
        SetAside(path, fileName, "not JSON");
        return false;
    }
    // decode may have filled some of its outputs before it returns false, so callers should use
    // them only when Load returns true.
    if (!decode(content)) {
        SetAside(path, fileName, "not what it should hold");
        return false;
    }
    return true;
}

bool Save(std::string_view fileName, const nlohmann::json& content) {
    if (Application::persistentDataPath().empty()) {
        LogWarningf("could not save {}: there is no data folder", fileName.substr(1));
        return false;
    }
    const std::string path = PathOf(fileName);
    if (leftAlone.contains(path)) return false;  // said when it was read
    const std::string text = content.dump(1);
    std::string error;
    if (SafeFile::Write(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error)) return true;
    LogWarningf("could not save {}: {}; the previous file is kept", fileName.substr(1), error);
    return false;
}

}  // namespace df::JsonSaveFile
