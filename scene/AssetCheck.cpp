/*
 * Loads the game's data tables, runs them through the parsers and turns the first thing they
 * cannot accept into one line of text. FirstAssetProblem calls the four checks in turn, and an
 * empty string from a check means it found nothing. Monster files are read before the levels, so a
 * wave that names a monster is judged after the monster files themselves. Apart from the complaint
 * about an empty monster folder, messages get the file's path from InFile.
 */
#include "scene/AssetCheck.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/resources/Resources.h"
#include "scene/UpgradeTreeData.h"
#include "scene/WaveTemplates.h"
#include "text/LanguageManager.h"
#include "waves/LevelManager.h"
#include "waves/MonsterLevel.h"
#include "waves/MonsterManager.h"

namespace df {
namespace {

constexpr std::string_view kLevels = "levelsXML", kLanguage = "LanguageXML", kMonsters = "Monsters";
constexpr const char* kColumns[] = {"levelContent", "levelContent2", "levelContent3"};

// The ending is added just where it is missing, since a resource may come as a bare table name or
// as a path with its ending: "levelsXML" becomes "levelsXML.xml" under the resource root.
std::string InFile(std::string_view resource, std::string_view problem) {
    const std::string file(resource.ends_with(".xml") ? resource : std::string(resource) + ".xml");
    return fmt::format("{}: {}", (Resources::Root() / file).string(), problem);
}

// Returns the complaint without a path, which CheckLevels puts in front. A group passes when its
// monster has an .xml file and its count is at least 1, so a count of 0 stops the start.
std::string CheckWave(std::string_view content, int index, std::string_view column) {
    const auto groups = ParseWaveContent(content);
    if (!groups || groups->empty())
        return fmt::format("wave {} {} \"{}\" is not a list of name_count_way groups", index, column, content);
    for (const WaveGroupText& group : *groups) {
        if (Resources::Resolve(std::string(kMonsters) + "/" + group.monsterName, {".xml"}).empty())
            return fmt::format("wave {} {} names the monster \"{}\", which has no file in {}", index, column,
                               group.monsterName, kMonsters);
        if (group.monsterCount < 1)
            return fmt::format("wave {} {} has a count of {} for \"{}\"", index, column, group.monsterCount, group.monsterName);
    }
    return {};
}

std::string CheckLevels() {
    const TextAsset* table = Resources::LoadText(kLevels);
    if (!table) return InFile(kLevels, "the file is missing");
    // This document serves to prove that the XML is well formed and has its root table; the wave
    // texts below are looked up in the raw text instead.
    pugi::xml_document doc;
    if (const auto parsed = doc.load_buffer(table->text.data(), table->text.size()); !parsed)
        return InFile(kLevels, fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    if (!doc.child("levels")) return InFile(kLevels, "there is no <levels> table");
    // Waves count from 0 to kWavesPerCycle - 1, and one empty column out of three is enough to
    // fail a wave.
    for (int index = 0; index < MonsterManager::kWavesPerCycle; ++index)
        for (const char* column : kColumns) {
            const auto content = LevelManager::FindLevelContent(table->text, column, index);
            if (!content || content->empty()) return InFile(kLevels, fmt::format("wave {} has no {}", index, column));
            if (std::string problem = CheckWave(*content, index, column); !problem.empty()) return InFile(kLevels, problem);
        }
    return {};
}

std::string CheckTree() {
    if (UpgradeTreeData::Load().empty()) return InFile(UpgradeTreeData::kAsset, "it holds no upgrade tree");
    return {};
}

std::string CheckLanguage() {
    const TextAsset* table = Resources::LoadText(kLanguage);
    if (!table) return InFile(kLanguage, "the file is missing");
    if (LanguageTable::Parse(table->text, kLanguage).empty()) return InFile(kLanguage, "it holds no texts");
    return {};
}

std::string CheckMonsters() {
    const auto files = Resources::LoadAllText(kMonsters);
    if (files.empty()) return fmt::format("{}: there are no monster files", (Resources::Root() / kMonsters).string());
    for (const TextAsset* file : files)
        if (!ParseMonsterTemplate(file->text, file->name)) return InFile(file->path, "the monster cannot be read");
    return {};
}

}  // namespace

std::string FirstAssetProblem() {
    for (auto check : {CheckMonsters, CheckLevels, CheckTree, CheckLanguage})
        if (std::string problem = check(); !problem.empty()) return problem;
    return {};
}

}  // namespace df
