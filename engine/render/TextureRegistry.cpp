/*
 * Hands out texture ids as indexes into one growing list of paths; entries are not removed, so an
 * id keeps its meaning.
 */
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace df::TextureRegistry {
namespace {
std::vector<std::string> paths{""};  // id 0 is plain white
std::unordered_map<std::string, TextureId> byPath;
}  // namespace

TextureId ForFile(const std::string& filePath) {
    if (auto found = byPath.find(filePath); found != byPath.end()) return found->second;
    const TextureId id = TextureId(paths.size());
    paths.push_back(filePath);
    byPath.emplace(filePath, id);
    return id;
}

TextureId NewDynamic() {
    paths.emplace_back();
    return TextureId(paths.size() - 1);
}

// Use the pointer before another id is made, since growing the list can move the strings.
const std::string* FilePath(TextureId id) {
    if (id == 0 || id >= paths.size() || paths[id].empty()) return nullptr;
    return &paths[id];
}

}  // namespace df::TextureRegistry
