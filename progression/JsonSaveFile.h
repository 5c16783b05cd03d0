// Files of ours beside the three record files (the run history, the window), kept as JSON and
// written the same crash-safe way. A file that is there but cannot be used is moved aside with one
// log line and read as missing; one that cannot be read now (permissions) is left as it is and
// not written over. A failed write logs and keeps the previous file.
#pragma once
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace df::JsonSaveFile {

// decode takes what was read and returns false when it does not hold what it should.
// False when the file is missing, unusable or there is no data folder.
bool Load(std::string_view fileName, const std::function<bool(const nlohmann::json&)>& decode);
bool Save(std::string_view fileName, const nlohmann::json& content);

}  // namespace df::JsonSaveFile
