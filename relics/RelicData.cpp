/*
 * Reads relic records from XML and keeps them for the whole run. LoadAllRelicData passes each text
 * file to ParseRelicData the first time it meets it and stores the outcome, good or bad, in a
 * static map. The pointers it returns lead to records owned by that map, so callers may keep them
 * but must not delete them.
 */
#include "relics/RelicData.h"

#include <algorithm>
#include <map>
#include <memory>

#include <pugixml.hpp>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "relics/RelicManager.h"

namespace df {

std::optional<RelicData> ParseRelicData(std::string_view xml, std::string_view source) {
    pugi::xml_document doc;
    if (const auto parsed = doc.load_buffer(xml.data(), xml.size()); !parsed) {
        LogWarningf("relic record \"{}\": {}", source, parsed.description());
        return std::nullopt;
    }
    const pugi::xml_node node = doc.child("relic");
    if (!node) {
        LogWarningf("relic record \"{}\": no <relic> element", source);
        return std::nullopt;
    }
    RelicData record;
    // A missing attribute gives an empty string, which the name check below then turns away.
    record.relicName = node.attribute("relicName").value();
    const auto& names = RelicManager::relicNames;
    if (std::find(names.begin(), names.end(), record.relicName) == names.end()) {
        LogWarningf("relic record \"{}\": \"{}\" is not a relic name", source, record.relicName);
        return std::nullopt;
    }
    // Left out, it counts as false; other spellings such as "True" or "1" reject the whole record.
    const std::string_view inTest = node.attribute("inTest").as_string("false");
    if (inTest != "true" && inTest != "false") {
        LogWarningf("relic record \"{}\": inTest=\"{}\" is neither true nor false", source, inTest);
        return std::nullopt;
    }
    record.inTest = inTest == "true";
    record.relicDetail = node.child("relicDetail").text().get();
    // A record without a sprite name is still accepted: it only logs a line, and relicSprite stays
    // null.
    if (const std::string_view sprite = node.attribute("relicSprite").value(); !sprite.empty())
        record.relicSprite = Resources::LoadSprite(sprite);
    else
        LogWarningf("relic record \"{}\": no relicSprite", source);
    return record;
}

std::vector<const RelicData*> LoadAllRelicData(std::string_view folder) {
    // Keyed by the text asset, which the resources keep for the program's life; a bad file stays none.
    static std::map<const TextAsset*, std::unique_ptr<RelicData>> parsed;
    std::vector<const RelicData*> out;
    for (const TextAsset* file : Resources::LoadAllText(folder)) {
        auto found = parsed.find(file);
        if (found == parsed.end()) {
            std::optional<RelicData> record = ParseRelicData(file->text, file->path);
            // A rejected file is stored as null, so its warning is logged once and not at every
            // call.
            found = parsed.emplace(file, record ? std::make_unique<RelicData>(std::move(*record)) : nullptr).first;
        }
        if (found->second) out.push_back(found->second.get());
    }
    return out;
}

}  // namespace df
