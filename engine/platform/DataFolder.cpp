#include "engine/platform/DataFolder.h"

#include <filesystem>

#include <pugixml.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace df {
namespace {

bool StaysInside(const std::filesystem::path& relativePath) {
    for (const auto& part : relativePath)
        if (part == "..") return false;
    return true;
}

}  // namespace

bool WriteXmlToDataFolder(std::string_view relativePath, const pugi::xml_document& document) {
    const std::string& folder = Application::persistentDataPath();
    if (folder.empty()) return false;
    const std::filesystem::path inside = std::filesystem::path(relativePath).relative_path();
    if (!StaysInside(inside)) {
        LogWarningf("\"{}\" leaves the data folder; not written", relativePath);
        return false;
    }
    const std::filesystem::path file = std::filesystem::path(folder) / inside;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!document.save_file(file.c_str())) {
        LogWarningf("cannot write \"{}\"", file.string());
        return false;
    }
    return true;
}

}  // namespace df
