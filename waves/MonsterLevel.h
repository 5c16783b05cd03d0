// The wave-content grammar and the records it builds: a wave is a comma-separated list of groups,
// each "name_count_way" (monster template name, count in the first cycle, spawn pattern).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace df {

class Template;

struct MonsterGroup {
    const Template* monsterTemplate = nullptr;  // none when the name did not resolve
    int32_t monsterCount = 0;                   // as written, before the cycle multiplies it
    std::string thisSpawnWay;
};

// Built once when a wave begins and never changed after; the settlement record keeps it.
struct MonsterLevel {
    std::vector<MonsterGroup> monsterGroups;
};

// The three tokens of one group, before any template is looked up.
struct WaveGroupText {
    std::string monsterName;
    int32_t monsterCount = 0;
    std::string spawnWay;
};

// None when any group is malformed: fewer than three tokens, a count that is not a 32-bit integer,
// an empty string or an empty group (a trailing comma). Tokens after the third are ignored.
std::optional<std::vector<WaveGroupText>> ParseWaveContent(std::string_view content);

// Groups with their templates from "Monsters/" + name; none when the content is malformed.
std::shared_ptr<const MonsterLevel> BuildMonsterLevel(std::string_view content);

}  // namespace df
