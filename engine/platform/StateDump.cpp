/*
 * Keeps a table of named callbacks: Register fills it, Collect calls each callback at that moment,
 * and Write puts the JSON it is given on disk.
 */
#include "engine/platform/StateDump.h"

#include <fstream>
#include <map>

#include "engine/platform/Log.h"

namespace df::StateDump {
namespace {
// Built on first use, so even a Register call made during static initialisation finds it ready.
std::map<std::string, Section>& Sections() {
    static std::map<std::string, Section> sections;
    return sections;
}
}  // namespace

void Register(std::string name, Section section) { Sections()[std::move(name)] = std::move(section); }

nlohmann::json Collect() {
    nlohmann::json dump = nlohmann::json::object();
    for (const auto& [name, section] : Sections()) dump[name] = section();
    return dump;
}

bool Write(const std::string& file, const nlohmann::json& dump) {
    std::ofstream out(file, std::ios::trunc);
    out << dump.dump(2) << '\n';
    if (!out) {
        LogErrorf("cannot write the state dump to {}", file);
        return false;
    }
    return true;
}

}  // namespace df::StateDump
