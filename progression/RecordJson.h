// A save record as JSON, member by member under its name in the file: for the state dump.
#pragma once
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "progression/SaveRecords.h"

namespace df {

template <class Record>
nlohmann::json RecordToJson(const Record& record) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& member : RecordFormat<Record>::members)
        std::visit([&](auto field) { out[std::string(member.name)] = record.*field; }, member.field);
    return out;
}

}  // namespace df
