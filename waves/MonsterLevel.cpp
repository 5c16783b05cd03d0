/*
 * Turns wave text into spawn groups in two stages: ParseWaveContent splits and checks the text,
 * then BuildMonsterLevel looks up a template for each group. One malformed group rejects the whole
 * wave.
 */
#include "waves/MonsterLevel.h"

#include <charconv>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace df {
namespace {

// Empty pieces are kept, so "a,,b" gives three and an empty text gives one. The pieces are views
// into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::optional<int32_t> ParseCount(std::string_view token) {
    int32_t value = 0;
    const char* end = token.data() + token.size();
    const auto [stop, error] = std::from_chars(token.data(), end, value);
    // The whole token must be a number: "12x" stops early and "+5" is refused, while "-3" passes.
    if (error != std::errc() || stop != end || token.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::vector<WaveGroupText>> ParseWaveContent(std::string_view content) {
    std::vector<WaveGroupText> groups;
    for (std::string_view piece : Split(content, ',')) {
        const std::vector<std::string_view> tokens = Split(piece, '_');
        // Underscores inside a name would shift the tokens: "big_bat_5_line" reads "bat" as the
        // count and fails.
        if (tokens.size() < 3) {
            LogWarningf("wave content \"{}\": group \"{}\" needs name_count_way", content, piece);
            return std::nullopt;
        }
        const std::optional<int32_t> count = ParseCount(tokens[1]);
        if (!count) {
            LogWarningf("wave content \"{}\": count \"{}\" is not a 32-bit integer", content, tokens[1]);
            return std::nullopt;
        }
        groups.push_back({std::string(tokens[0]), *count, std::string(tokens[2])});
    }
    return groups;
}

// A name without a template still adds its group, which SpawnMonsterGroup later skips.
std::shared_ptr<const MonsterLevel> BuildMonsterLevel(std::string_view content) {
    const auto groups = ParseWaveContent(content);
    if (!groups) return nullptr;
    auto level = std::make_shared<MonsterLevel>();
    for (const WaveGroupText& group : *groups)
        level->monsterGroups.push_back(
            {Resources::LoadTemplate("Monsters/" + group.monsterName), group.monsterCount, group.spawnWay});
    return level;
}

}  // namespace df
