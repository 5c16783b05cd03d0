// What one frame draws: textured, coloured triangles in screen pixels, grouped in batches.
// The engine fills it; a backend submits it, or a test reads it.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace df {

using TextureId = uint32_t;  // 0 is plain white: untextured geometry
enum class BlendMode : uint8_t { alpha, additive };

struct RectF {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const RectF&) const = default;
};

struct DrawVertex {
    float x, y;  // screen pixels, origin top-left
    float u, v;
    uint32_t color;  // Color::ToRGBA8
};

struct DrawBatch {
    TextureId texture = 0;
    BlendMode blend = BlendMode::alpha;
    bool clipped = false;
    RectF clip;  // screen pixels, when clipped
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // Largest on-screen pixels per texture pixel in this batch, so a backend can rasterise
    // vector art at the size it is shown.
    float texelScale = 1;
};

struct DrawList {
    int width = 1920, height = 1080;
    Color clearColor = Color::black();
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawBatch> batches;

    void Clear();
    // Starts a new batch unless the last one has the same texture, blend and clip.
    void SetState(TextureId texture, BlendMode blend, const RectF* clip = nullptr);
    // Corners in order: top-left, top-right, bottom-right, bottom-left.
    void AddQuad(const Vec2 (&corners)[4], const RectF& uv, Color color, float texelScale = 1);
    void AddTriangles(const DrawVertex* vertices, size_t vertexCount, const uint32_t* indices, size_t indexCount);
    size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace df
