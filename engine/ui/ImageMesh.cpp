/*
 * Builds the vertex and index lists for plain, nine-slice and filled images, with y running up and
 * v running down. The public builders clear the mesh they are given and then append, which lets a
 * caller reuse one mesh. The helpers only append, and the radial fan counts on starting from an
 * empty mesh because its centre must be vertex 0.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"

namespace df {
namespace {

// Texture coordinates follow the rectangle; v runs downwards.
DrawVertex VertexAt(const RectF& rect, const RectF& uv, Vec2 p, uint32_t color) {
    // A rectangle with no width or height would divide by zero, so its points take the start of
    // that axis instead.
    const float s = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    const float t = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    return {p.x, p.y, uv.x + uv.width * s, uv.y + uv.height * (1 - t), color};
}

void AddQuadIndices(UIMesh& out, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Two triangles share the a-c diagonal, so the four corners must be given in order around the
    // quad.
    for (uint32_t i : {a, b, c, a, c, d}) out.indices.push_back(i);
}

// A quad over part of the rectangle, its texture cut to match.
void AddPart(const RectF& part, const RectF& rect, const RectF& uv, uint32_t color, UIMesh& out) {
    // Indices start from the vertices already in the mesh, so a part can be added after others.
    const uint32_t base = uint32_t(out.vertices.size());
    const float x0 = part.x, x1 = part.x + part.width, y0 = part.y, y1 = part.y + part.height;
    for (Vec2 p : {Vec2{x0, y1}, Vec2{x1, y1}, Vec2{x1, y0}, Vec2{x0, y0}})
        out.vertices.push_back(VertexAt(rect, uv, p, color));
    AddQuadIndices(out, base, base + 1, base + 2, base + 3);
}

// Shrinks two borders together when they do not fit the length between them.
std::pair<float, float> FitBorders(float low, float high, float length) {
    low = std::max(0.0f, low), high = std::max(0.0f, high);
    const float sum = low + high;
    if (sum > length && sum > 0) {
        // Borders of 30 and 10 in a length of 20 get f = 0.5 and become 15 and 5, which just meet.
        // A negative length gives 0 for both.
        const float f = std::max(0.0f, length) / sum;
        return {low * f, high * f};
    }
    return {low, high};
}

// Where a ray from the centre at this angle leaves the square [-1, 1]^2.
Vec2 SquareEdge(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    // Dividing by the larger component puts it at 1 or -1: 0 degrees gives (1, 0) and 45 degrees
    // the corner (1, 1). Sine and cosine are never both 0, so m is not either.
    const float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}

float OriginAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::bottom: return 270;
        case FillOrigin::right: return 0;
        case FillOrigin::top: return 90;
        case FillOrigin::left: return 180;
    }
    return 270;
}

void RadialMesh(const RectF& rect, const RectF& uv, FillOrigin origin, float amount, bool clockwise, uint32_t color,
                UIMesh& out) {
    const float start = OriginAngle(origin), sweep = amount * 360;
    // Angles grow counter-clockwise from the right edge's middle, so a clockwise sweep subtracts.
    const float direction = clockwise ? -1.0f : 1.0f;
    // Boundary points as distances along the sweep: its two ends and the corners it passes.
    std::vector<float> along{0};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Each corner's distance from the start, wrapped into one turn. From the bottom (270)
        // clockwise at amount 0.5 the sweep is 180 and the corners lie at 225, 135, 45 and 315, so
        // only 135 and 45 are kept. The strict bounds keep a corner from repeating either end.
        const float delta = Mathf::Repeat(direction * (corner - start), 360);
        if (delta > 0 && delta < sweep) along.push_back(delta);
    }
    // Corners were found in angle order, not sweep order; unsorted, the fan would fold over
    // itself. The leading 0 stays put, and the end of the sweep goes on last.
    std::sort(along.begin() + 1, along.end());
    along.push_back(sweep);
    const Vec2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    const auto place = [&](Vec2 unit) {
        return Vec2{centre.x + unit.x * rect.width * 0.5f, centre.y + unit.y * rect.height * 0.5f};
    };
    out.vertices.push_back(VertexAt(rect, uv, centre, color));
    for (float d : along) out.vertices.push_back(VertexAt(rect, uv, place(SquareEdge(start + direction * d)), color));
    // Each neighbouring pair of boundary points makes a triangle with the centre: the half sweep's
    // points 0, 45, 135 and 180 give three.
    for (uint32_t i = 1; i + 1 < out.vertices.size(); ++i)
        for (uint32_t k : {0u, i, i + 1}) out.indices.push_back(k);
}

}  // namespace

void SimpleMesh(const RectF& rect, const RectF& uv, uint32_t color, UIMesh& out) {
    out.vertices.clear();
    out.indices.clear();
    AddPart(rect, rect, uv, color, out);
}

void SlicedMesh(const RectF& rect, const RectF& uv, const Sprite& sprite, uint32_t color, UIMesh& out) {
    out.vertices.clear();
    out.indices.clear();
    const auto [left, right] = FitBorders(sprite.borderLeft, sprite.borderRight, rect.width);
    const auto [bottom, top] = FitBorders(sprite.borderBottom, sprite.borderTop, rect.height);
    // A sprite without a size divides by 1 instead of 0.
    const float sw = sprite.width > 0 ? sprite.width : 1, sh = sprite.height > 0 ? sprite.height : 1;
    const float x0 = rect.x, x1 = rect.x + rect.width, y0 = rect.y, y1 = rect.y + rect.height;
    const float xs[4] = {x0, x0 + left, x1 - right, x1};
    const float ys[4] = {y0, y0 + bottom, y1 - top, y1};
    // Texture cuts use the sprite's own borders, not the fitted ones, so a corner squeezed on
    // screen still shows its whole piece of the texture.
    const float us[4] = {uv.x, uv.x + uv.width * sprite.borderLeft / sw, uv.x + uv.width * (1 - sprite.borderRight / sw),
                         uv.x + uv.width};
    // Row 0 is the bottom of the rectangle, which is the largest v.
    const float vs[4] = {uv.y + uv.height, uv.y + uv.height * (1 - sprite.borderBottom / sh),
                         uv.y + uv.height * sprite.borderTop / sh, uv.y};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) out.vertices.push_back({xs[col], ys[row], us[col], vs[row], color});
    for (uint32_t row = 0; row < 3; ++row)
        for (uint32_t col = 0; col < 3; ++col) {
            // The cell's bottom-left vertex. Rows hold four vertices, so adding 4 gives the one
            // above; the 4 x 4 grid yields nine quads.
            const uint32_t bl = row * 4 + col;
            AddQuadIndices(out, bl + 4, bl + 5, bl + 1, bl);
        }
}

void FilledMesh(const RectF& rect, const RectF& uv, FillMethod method, FillOrigin origin, float amount,
                bool clockwise, uint32_t color, UIMesh& out) {
    out.vertices.clear();
    out.indices.clear();
    amount = Mathf::Clamp01(amount);
    // Nothing to fill leaves the mesh empty, and UIDrawContext::Mesh returns early on that.
    if (amount <= 0) return;
    if (method == FillMethod::radial360) return RadialMesh(rect, uv, origin, amount, clockwise, color, out);
    // A linear fill is the rectangle cut short, with its texture cut the same way.
    RectF part = rect;
    if (method == FillMethod::horizontal) {
        part.width = rect.width * amount;
        // Filling 0.25 of a 200-unit width from the right gives a part 50 wide moved 150 along,
        // showing the texture's last quarter.
        if (origin == FillOrigin::right) part.x = rect.x + rect.width - part.width;
    } else {
        part.height = rect.height * amount;
        if (origin == FillOrigin::top) part.y = rect.y + rect.height - part.height;
    }
    AddPart(part, rect, uv, color, out);
}

}  // namespace df
