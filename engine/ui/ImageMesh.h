// Geometry of an image in its rectangle, in local canvas units: plain, nine-slice and filled.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace df {

struct Sprite;

enum class FillMethod : uint8_t { horizontal, vertical, radial360 };
// Horizontal fills start at the right for right and at the left otherwise; vertical ones at the
// top for top and at the bottom otherwise; radial ones at any of the four edge middles.
enum class FillOrigin : uint8_t { bottom, right, top, left };

struct UIMesh {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
};

void SimpleMesh(const RectF& rect, const RectF& uv, uint32_t color, UIMesh& out);
// Corners keep the sprite's border size; edges stretch one way, the middle both. Borders wider
// than the rectangle shrink together so they meet.
void SlicedMesh(const RectF& rect, const RectF& uv, const Sprite& sprite, uint32_t color, UIMesh& out);
// Radial fills sweep from the origin's edge middle, clockwise or not, as a fan from the centre.
void FilledMesh(const RectF& rect, const RectF& uv, FillMethod method, FillOrigin origin, float amount,
                bool clockwise, uint32_t color, UIMesh& out);

}  // namespace df
