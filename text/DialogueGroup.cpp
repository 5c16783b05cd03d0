/*
 * Turns dialogue XML into conversation variants and keeps the results for later requests. A lookup
 * lists the text assets under the key, parses those it has not met before, and returns pointers to
 * the groups that parsed well. The static map owns these groups and never drops an entry, so
 * callers may hold the pointers but must not delete them.
 */
#include "text/DialogueGroup.h"

#include <map>
#include <memory>

#include <pugixml.hpp>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace df {

std::optional<DialogueGroup> ParseDialogueGroup(std::string_view xml, std::string_view source) {
    pugi::xml_document doc;
    if (const auto parsed = doc.load_buffer(xml.data(), xml.size()); !parsed) {
        LogWarningf("dialogue \"{}\": {}", source, parsed.description());
        return std::nullopt;
    }
    const pugi::xml_node root = doc.child("DialogueGroupSO");
    if (!root) {
        LogWarningf("dialogue \"{}\": no <DialogueGroupSO> element", source);
        return std::nullopt;
    }
    DialogueGroup group;
    group.appearTime = root.attribute("appearTime").as_int();
    // Document order becomes speaking order. A missing attribute reads as an empty string, and the
    // line still counts.
    for (pugi::xml_node line : root.children("dialogue"))
        group.dialogues.push_back({line.attribute("characterName").value(), line.attribute("content").value()});
    if (group.dialogues.empty()) {
        LogWarningf("dialogue \"{}\" holds no line", source);
        return std::nullopt;
    }
    return group;
}

std::vector<const DialogueGroup*> LoadDialogueGroups(std::string_view key) {
    // Keyed by the text asset, which the resources keep for the program's life; a bad file stays none.
    static std::map<const TextAsset*, std::unique_ptr<DialogueGroup>> parsed;
    std::vector<const DialogueGroup*> out;
    for (const TextAsset* file : Resources::LoadAllText(std::string(kDialogueFolder) + std::string(key))) {
        auto found = parsed.find(file);
        if (found == parsed.end()) {
            std::optional<DialogueGroup> group = ParseDialogueGroup(file->text, file->path);
            // A failed parse is stored as null, so the file is neither parsed nor logged again on
            // the next request.
            found = parsed.emplace(file, group ? std::make_unique<DialogueGroup>(std::move(*group)) : nullptr).first;
        }
        if (found->second) out.push_back(found->second.get());
    }
    return out;
}

}  // namespace df
