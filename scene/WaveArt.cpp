/*
 * Hands out sprites with a chosen pivot, caching one copy per path and pivot.
 */
#include "scene/WaveArt.h"

#include <map>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace df {

const Sprite* WaveArt::LoadSprite(std::string_view path, Vec2 pivot) {
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> copies;
    const std::string key = std::string(path) + "@" + std::to_string(pivot.x) + "," + std::to_string(pivot.y);
    if (auto found = copies.find(key); found != copies.end()) return found->second.get();
    const Sprite* original = Resources::LoadSprite(path);
    // A failed load is not cached, so a later call tries again.
    if (!original) return nullptr;
    // The pivot is changed on a copy, so other users of the loaded sprite keep theirs.
    auto copy = std::make_unique<Sprite>(*original);
    copy->pivot = pivot;
    return copies.emplace(key, std::move(copy)).first->second.get();
}

}  // namespace df
