// The relic data records of the asset folder "RelicSOs", one XML file per relic:
//   <relic relicName="anchor" relicSprite="Sprite/relics/anchor" inTest="false">
//     <relicDetail>kept with the record; the game shows the language table's text</relicDetail>
//   </relic>
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace df {

struct Sprite;

struct RelicData {
    std::string relicName;  // one of RelicManager::relicNames
    std::string relicDetail;
    const Sprite* relicSprite = nullptr;
    bool inTest = false;  // when any record sets it, only those are offered
};

inline constexpr std::string_view kRelicDataFolder = "RelicSOs";

// None, with one log line, when the text is not a record of one of the fourteen relics.
std::optional<RelicData> ParseRelicData(std::string_view xml, std::string_view source);

// Every good record of the folder, in file-name order; each file is parsed once and kept.
std::vector<const RelicData*> LoadAllRelicData(std::string_view folder = kRelicDataFolder);

}  // namespace df
