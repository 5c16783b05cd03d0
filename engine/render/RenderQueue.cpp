/*
 * Gathers screen-space triangles as items and turns them into few draw batches. BeginItem, the Add
 * calls and EndItem fill shared vertex and index arrays in which each item owns one contiguous
 * range. Flush sorts the items, has AssignBatches pick a batch for each from a coarse screen grid,
 * and appends them batch by batch. Set the viewport before items end, since culling and the grid
 * both use it. Flush keeps the items, so Clear must precede the next frame's geometry.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace df {
namespace {

// Sorting order first, then depth descending (far first), as one unsigned key.
uint64_t SortKey(int sortingOrder, float depth) {
    uint32_t bits;
    std::memcpy(&bits, &depth, sizeof bits);
    bits = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;  // ascending with the float
    // Flipping the sign bit puts negative orders below positive ones: -1 becomes 0x7FFFFFFF and 0
    // becomes 0x80000000. Inverting the depth word puts the far item first: depth 2 gives
    // 0x3FFFFFFF, depth 1 gives 0x407FFFFF.
    return (uint64_t(uint32_t(sortingOrder) ^ 0x80000000u) << 32) | uint64_t(~bits);
}

// Each texture gets two neighbouring slots, 6 and 7 for texture 3, so the blend value must stay 0
// or 1.
uint32_t StateOf(TextureId texture, BlendMode blend) { return texture * 2 + uint32_t(blend); }

}  // namespace

RenderView RenderView::Of(const Camera& camera) {
    RenderView view;
    const Transform& t = camera.transform();
    const Quat r = t.rotation();
    view.position = t.position();
    view.right = r * Vec3::right();
    view.up = r * Vec3::up();
    view.forward = r * Vec3::forward();
    view.pixelsPerUnit = camera.pixelsPerUnit();
    view.width = float(camera.pixelWidth());
    view.height = float(camera.pixelHeight());
    view.nearClip = camera.nearClipPlane;
    view.farClip = camera.farClipPlane;
    return view;
}

void RenderQueue::Clear() {
    vertices_.clear();
    indices_.clear();
    items_.clear();
    open_ = false;
}

void RenderQueue::SetViewport(float width, float height) {
    // At least one pixel, because AssignBatches divides by both sizes.
    width_ = std::max(width, 1.0f);
    height_ = std::max(height, 1.0f);
}

void RenderQueue::BeginItem(int sortingOrder, float depth, TextureId texture, BlendMode blend) {
    if (open_) EndItem(1);
    open_ = true;
    Item item{};
    item.key = SortKey(sortingOrder, depth);
    item.texture = texture;
    item.blend = blend;
    item.firstVertex = uint32_t(vertices_.size());
    item.firstIndex = uint32_t(indices_.size());
    item.depth = depth;
    items_.push_back(item);
}

void RenderQueue::AddQuad(const Vec2 (&c)[4], const RectF& uv, uint32_t rgba) {
    const uint32_t base = AddVertex(c[0].x, c[0].y, uv.x, uv.y, rgba);
    AddVertex(c[1].x, c[1].y, uv.x + uv.width, uv.y, rgba);
    AddVertex(c[2].x, c[2].y, uv.x + uv.width, uv.y + uv.height, rgba);
    AddVertex(c[3].x, c[3].y, uv.x, uv.y + uv.height, rgba);
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

uint32_t RenderQueue::AddVertex(float x, float y, float u, float v, uint32_t rgba) {
    vertices_.push_back({x, y, u, v, rgba});
    // Relative to the open item: with firstVertex 8, the ninth vertex gets index 0.
    return uint32_t(vertices_.size()) - 1 - items_.back().firstVertex;
}

void RenderQueue::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void RenderQueue::EndItem(float texelScale, float nearClip, float farClip) {
    if (!open_) return;
    open_ = false;
    Item& item = items_.back();
    item.vertexCount = uint32_t(vertices_.size()) - item.firstVertex;
    item.indexCount = uint32_t(indices_.size()) - item.firstIndex;
    item.texelScale = texelScale;
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
        minX = std::min(minX, vertices_[i].x);
        maxX = std::max(maxX, vertices_[i].x);
        minY = std::min(minY, vertices_[i].y);
        maxY = std::max(maxY, vertices_[i].y);
    }
    item.minX = minX, item.minY = minY, item.maxX = maxX, item.maxY = maxY;
    // NaN fails every comparison below, so broken geometry is dropped too.
    const bool visible = item.indexCount > 0 && maxX >= 0 && minX <= width_ && maxY >= 0 && minY <= height_ &&
                         item.depth >= nearClip && item.depth <= farClip;
    // The open item's ranges sit at the tail of both arrays, so truncating them leaves earlier
    // items untouched.
    if (!visible) {
        vertices_.resize(item.firstVertex);
        indices_.resize(item.firstIndex);
        items_.pop_back();
    }
}

int& RenderQueue::LatestBatchOf(const Item& item) {
    const uint32_t state = StateOf(item.texture, item.blend);
    // -1 marks a state without a batch in this flush. The returned reference holds only until a
    // later call resizes the array.
    if (state >= latestByState_.size()) latestByState_.resize(state + 1, -1);
    return latestByState_[state];
}

void RenderQueue::AssignBatches() {
    cellBatch_.assign(kGridColumns * kGridRows, -1);
    std::fill(latestByState_.begin(), latestByState_.end(), -1);
    batchCount_ = 0;
    itemBatch_.resize(order_.size());
    const float cellX = float(kGridColumns) / width_, cellY = float(kGridRows) / height_;
    // Clamped as floats first: geometry reaching far off screen must not overflow the conversion.
    const auto column = [&](float x) { return int(std::clamp(x * cellX, 0.0f, float(kGridColumns - 1))); };
    const auto row = [&](float y) { return int(std::clamp(y * cellY, 0.0f, float(kGridRows - 1))); };
    for (size_t i = 0; i < order_.size(); ++i) {
        const Item& item = items_[order_[i].item];
        // Sharing a cell counts as overlap even when the boxes do not touch: at 1920 pixels a
        // column is 60 wide, so x = 130 and x = 170 both fall in column 2.
        const int x0 = column(item.minX), x1 = column(item.maxX), y0 = row(item.minY), y1 = row(item.maxY);
        // It must be drawn after every batch already drawn over its cells.
        int floor = -1;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) floor = std::max(floor, cellBatch_[y * kGridColumns + x]);
        int& latest = LatestBatchOf(item);
        // Floor 2 and latest 2 may join, as sorted order is kept within a batch, while floor 3 and
        // latest 2 must open a new one. So the batch number stored in a cell never goes down.
        if (latest < floor || latest < 0) latest = batchCount_++;
        const int batch = latest;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) cellBatch_[y * kGridColumns + x] = batch;
        itemBatch_[i] = batch;
    }
}

void RenderQueue::Flush(DrawList& list) {
    if (open_) EndItem(1);
    order_.resize(items_.size());
    for (uint32_t i = 0; i < items_.size(); ++i) order_[i] = {items_[i].key, i};
    // std::sort is not stable, so the item index breaks ties and equal keys keep submission order.
    std::sort(order_.begin(), order_.end(),
              [](const Order& a, const Order& b) { return a.key != b.key ? a.key < b.key : a.item < b.item; });
    AssignBatches();

    // Counting sort by batch keeps the sorted order inside each batch.
    batchStart_.assign(size_t(batchCount_) + 1, 0);
    // Counts go one slot up so the running sum yields start positions: batches 0, 1, 0 give {0, 2,
    // 1}, then {0, 2, 3}, and the items land in the order first, third, second.
    for (int32_t b : itemBatch_) ++batchStart_[size_t(b) + 1];
    for (size_t b = 1; b < batchStart_.size(); ++b) batchStart_[b] += batchStart_[b - 1];
    byBatch_.resize(order_.size());
    for (size_t i = 0; i < order_.size(); ++i) byBatch_[batchStart_[size_t(itemBatch_[i])]++] = order_[i].item;

    list.vertices.reserve(list.vertices.size() + vertices_.size());
    list.indices.reserve(list.indices.size() + indices_.size());
    for (uint32_t index : byBatch_) {
        const Item& item = items_[index];
        list.SetState(item.texture, item.blend);
        // Read before the triangles go in: an empty batch takes the item's texel scale as it is,
        // one in use keeps the larger.
        const bool fresh = list.batches.back().indexCount == 0;
        list.AddTriangles(&vertices_[item.firstVertex], item.vertexCount, &indices_[item.firstIndex],
                          item.indexCount);
        DrawBatch& batch = list.batches.back();
        batch.texelScale = fresh ? item.texelScale : std::max(batch.texelScale, item.texelScale);
    }
}

}  // namespace df
