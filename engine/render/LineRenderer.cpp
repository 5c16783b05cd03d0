/*
 * Turns the point list into a strip of screen-space triangles. Render first projects the points
 * and measures the line's length in world units, then places two vertices at each point, one on
 * either side, and joins them to the previous pair. Width, colour and the texture's u all follow
 * the same fraction of the length.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace df {
namespace {
constexpr float kMinHalfWidthPixels = 0.5f;  // thinner ribbons would vanish between pixels
constexpr float kMaxMiter = 3;               // sharp turns get a clipped join instead of a spike

Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
}  // namespace

// A negative count empties the line; points below the new count keep their values.
void LineRenderer::SetPositionCount(int count) { positions_.resize(size_t(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        LogWarningf("line position {} out of range 0..{}", index, positionCount() - 1);
        return;
    }
    positions_[size_t(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[size_t(index)] : Vec3{};
}

void LineRenderer::SetPositions(const std::vector<Vec3>& positions) { positions_ = positions; }

void LineRenderer::Render(const RenderView& view, RenderQueue& queue) {
    const size_t count = positions_.size();
    if (count < 2) return;
    const Mat4& m = transform().localToWorldMatrix();
    screen_.resize(count);
    // The extra entry is for a loop's closing point, which lies at the full length.
    along_.resize(count + 1);
    float length = 0, depth = 0;
    Vec3 previous;
    for (size_t i = 0; i < count; ++i) {
        const Vec3 world = useWorldSpace ? positions_[i] : m.MultiplyPoint(positions_[i]);
        if (i > 0) length += Vec3::Distance(world, previous);
        along_[i] = length;
        previous = world;
        screen_[i] = view.Project(world);
        depth += screen_[i].z;
    }
    if (loop) length += Vec3::Distance(previous, useWorldSpace ? positions_[0] : m.MultiplyPoint(positions_[0]));
    along_[count] = length;
    // When all points coincide the length is zero, and the whole line takes the start width and
    // colour.
    for (float& t : along_) t = length > 0 ? t / length : 0;

    const size_t points = loop ? count + 1 : count;  // a loop repeats its first point at the end
    const auto at = [&](size_t i) { return Vec2(screen_[i % count]); };
    const TextureId texture = sprite ? sprite->texture : 0;
    queue.BeginItem(sortingOrder, depth / float(count), texture, blend);
    for (size_t i = 0; i < points; ++i) {
        const Vec2 p = at(i);
        const bool hasPrev = i > 0 || loop, hasNext = i + 1 < points || loop;
        // A loop's first and closing points must get the same neighbours or the seam would show.
        // With 4 points, i = 0 and i = 4 both look back to point 3 and ahead to point 1.
        const Vec2 in = hasPrev ? (p - at(i == 0 ? count - 1 : i - 1)).normalized() : Vec2{};
        const Vec2 out = hasNext ? (at(i + 1 == points ? 1 : i + 1) - p).normalized() : Vec2{};
        Vec2 tangent = (in + out).normalized();
        // The directions cancel out where the line turns straight back, so one of them is used
        // alone.
        if (tangent == Vec2{}) tangent = out == Vec2{} ? in : out;
        const Vec2 normal = Perpendicular(tangent);
        const Vec2 side = Perpendicular(out == Vec2{} ? in : out);
        const float cosine = Vec2::Dot(normal, side);
        // Widening by 1 / cosine keeps the ribbon's width through a bend: a 90 degree turn has a
        // cosine of 0.707 and a factor of 1.41. The cap also covers a cosine of zero or below.
        const float miter = cosine > 1.0f / kMaxMiter ? 1.0f / cosine : kMaxMiter;
        const float t = along_[i];
        const float width = Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier;
        const float half = std::max(width * 0.5f * view.pixelsPerUnit, kMinHalfWidthPixels) * miter;
        const uint32_t rgba = Color::LerpUnclamped(startColor, endColor, t).ToRGBA8();
        const Vec2 a = p + normal * half, b = p - normal * half;
        const uint32_t first = queue.AddVertex(a.x, a.y, t, 0, rgba);
        queue.AddVertex(b.x, b.y, t, 1, rgba);
        if (i > 0) {
            // Relies on each point adding exactly two vertices in a row, so first - 2 and first -
            // 1 are the previous point's pair.
            queue.AddTriangle(first - 2, first, first + 1);
            queue.AddTriangle(first - 2, first + 1, first - 1);
        }
    }
    // The sprite's height lies across the ribbon, so the wider end sets the scale.
    const float texelScale = sprite && sprite->height > 0
                                 ? std::max(startWidth, endWidth) * widthMultiplier * view.pixelsPerUnit / sprite->height
                                 : 1;
    queue.EndItem(texelScale, view.nearClip, view.farClip);
}

}  // namespace df
