#include "progression/JsonSaveFile.h"

#include <filesystem>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "progression/SaveFile.h"

namespace df::JsonSaveFile {
namespace {

std::string PathOf(std::string_view fileName) { return Application::persistentDataPath() + std::string(fileName); }

void SetAside(const std::string& path, std::string_view fileName, std::string_view why) {
    std::string error;
    const std::string aside = SaveFile::SetAside(path, error);
    if (aside.empty())
        LogWarningf("{} is unusable ({}) and could not be moved aside ({}); carrying on without it",
                    fileName.substr(1), why, error);
    else
        LogWarningf("{} is unusable ({}); kept it as {} and carrying on without it", fileName.substr(1), why,
                    std::filesystem::path(aside).filename().string());
}

}  // namespace

bool Load(std::string_view fileName, const std::function<bool(const nlohmann::json&)>& decode) {
    if (Application::persistentDataPath().empty()) return false;
    const std::string path = PathOf(fileName);
    SaveFile::ReadResult file = SaveFile::Read(path);
    if (file.status == SaveFile::ReadStatus::missing) return false;
    if (file.status != SaveFile::ReadStatus::ok) {
        SetAside(path, fileName, file.error);
        return false;
    }
    const nlohmann::json content = nlohmann::json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
    if (content.is_discarded()) {
        SetAside(path, fileName, "not JSON");
        return false;
    }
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
    const std::string text = content.dump(1);
    std::string error;
    if (SaveFile::Write(PathOf(fileName), {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error)) return true;
    LogWarningf("could not save {}: {}; the previous file is kept", fileName.substr(1), error);
    return false;
}

}  // namespace df::JsonSaveFile
