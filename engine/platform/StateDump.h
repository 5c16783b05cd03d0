// The JSON summary a headless run writes at its end. Each subsystem adds its own section.
#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace df::StateDump {

using Section = std::function<nlohmann::json()>;

// A section appears under its name; registering a name again replaces it.
void Register(std::string name, Section section);
nlohmann::json Collect();
bool Write(const std::string& file, const nlohmann::json& dump);

}  // namespace df::StateDump
