// A sprite: an image asset, its declared pixel size and pivot, and its texture.
#pragma once
#include <string>

#include "engine/render/DrawList.h"

namespace df {

struct Sprite {
    std::string path;           // resource path, e.g. "Sprite/monsters/slime"
    float width = 0, height = 0;  // declared pixel size; 100 pixels make one world unit
    Vec2 pivot{0.5f, 0.5f};     // 0..1 from the bottom-left
    RectF uv{0, 0, 1, 1};
    TextureId texture = 0;
    // Nine-slice borders in pixels (left, bottom, right, top), for interface panels.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

// Gives every texture an id. File textures are keyed by path so the backend can load them lazily.
namespace TextureRegistry {
TextureId ForFile(const std::string& filePath);
TextureId NewDynamic();  // glyph atlases and other textures a backend makes itself
const std::string* FilePath(TextureId id);  // null for dynamic textures
}  // namespace TextureRegistry

}  // namespace df
