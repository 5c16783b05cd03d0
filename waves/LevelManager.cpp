/*
 * Finds the content string of a wave in an XML table. DrawLevelContent settles which attribute
 * serves as the content column, and later lookups use that name until the next draw. A lookup
 * loads the text resource, parses it and scans the entries in order, so the first match wins. The
 * remaining functions write a sample table and log an existing one.
 */
#include "waves/LevelManager.h"

#include <filesystem>

#include <pugixml.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

namespace df {

namespace {
constexpr std::string_view kLevelsResource = "levelsXML";
}

void LevelManager::DrawLevelContent() {
    if (!randomLevelContent) return;
    levelContentName = ContentNameForDraw(Random::value());
}

const char* LevelManager::ContentNameForDraw(float v) {
    // The columns get shares of 0.33, 0.33 and 0.34; a draw of 0.5 selects the second.
    if (v < 0.33f) return "levelContent";
    if (v < 0.66f) return "levelContent2";
    return "levelContent3";
}

std::optional<std::string> LevelManager::GetCurrentLevelContent(int32_t _levelIndex) const {
    const TextAsset* table = Resources::LoadText(kLevelsResource);
    if (!table) return std::nullopt;
    return FindLevelContent(table->text, levelContentName, _levelIndex);
}

std::optional<std::string> LevelManager::FindLevelContent(std::string_view levelsXml, std::string_view contentName,
                                                          int32_t levelIndex) {
    pugi::xml_document doc;
    if (const auto parsed = doc.load_buffer(levelsXml.data(), levelsXml.size()); !parsed) {
        LogWarningf("level table: {}", parsed.description());
        return std::nullopt;
    }
    const std::string wanted = std::to_string(levelIndex);
    for (pugi::xml_node entry : doc.child("levels").children()) {
        if (entry.type() != pugi::node_element) continue;
        // Compared as text, so an entry written "03" does not match index 3. A matching entry that
        // lacks the wanted column yields an empty string rather than nullopt, since pugixml
        // returns empty text for a missing attribute.
        if (wanted == entry.attribute("levelIndex").value())
            return std::string(entry.attribute(std::string(contentName).c_str()).value());
    }
    return std::nullopt;
}

void LevelManager::CreateLevelXML() {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    declaration.append_attribute("standalone") = "yes";
    pugi::xml_node levels = doc.append_child("levels");
    // Index 3 gets "monsterA_3_random". The sample fills just the first column, so lookups in the
    // other two find empty strings.
    for (int i = 0; i < 10; ++i) {
        pugi::xml_node level = levels.append_child("level");
        level.append_attribute("levelIndex") = i;
        level.append_attribute("levelContent") = ("monsterA_" + std::to_string(i) + "_random").c_str();
    }
    SaveXML("/Jsons/levelsXML.xml", doc);
}

bool LevelManager::SaveXML(std::string_view assetPath, const pugi::xml_document& xmlDoc) {
    return WriteXmlToDataFolder(assetPath, xmlDoc);
}

void LevelManager::ReadLevelXML() {
    pugi::xml_document doc;
    const std::filesystem::path file = Resources::Root() / "levelsXML.xml";
    if (!doc.load_file(file.c_str())) {
        Log("not file found");
        return;
    }
    // Index and content are joined without a separator, as in "3monsterA_3_random".
    for (pugi::xml_node entry : doc.child("levels").children())
        if (entry.type() == pugi::node_element)
            Log(std::string(entry.attribute("levelIndex").value()) + entry.attribute("levelContent").value());
}

}  // namespace df
