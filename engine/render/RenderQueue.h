// Collects the world's geometry for one frame as items, then sorts and batches them into a draw list.
// Items are sorted by sorting order, then by depth (far first); an item joins an earlier batch of the
// same texture and blend when nothing drawn in between overlaps it on screen, so batches stay few.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace df {

class Camera;

// The camera's view of the frame: screen pixels with the origin at the top-left, as the draw list wants.
struct RenderView {
    Vec3 position;
    Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    float pixelsPerUnit = 100;
    float width = 1920, height = 1080;
    float nearClip = 0.3f, farClip = 1000;

    static RenderView Of(const Camera& camera);
    // x, y in screen pixels (top-left origin), z the depth in front of the camera.
    Vec3 Project(Vec3 world) const {
        const Vec3 d = world - position;
        return {width * 0.5f + Vec3::Dot(d, right) * pixelsPerUnit, height * 0.5f - Vec3::Dot(d, up) * pixelsPerUnit,
                Vec3::Dot(d, forward)};
    }
    // A world direction as a screen-pixel offset.
    Vec2 ProjectVector(Vec3 world) const {
        return {Vec3::Dot(world, right) * pixelsPerUnit, -Vec3::Dot(world, up) * pixelsPerUnit};
    }
};

class RenderQueue {
public:
    void Clear();
    void SetViewport(float width, float height);

    // One item: triangles drawn together, with one texture and blend.
    void BeginItem(int sortingOrder, float depth, TextureId texture, BlendMode blend);
    // Corners in order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(const Vec2 (&corners)[4], const RectF& uv, uint32_t rgba);
    uint32_t AddVertex(float x, float y, float u, float v, uint32_t rgba);  // index within the item
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Ends the item; it is dropped when it lies off screen or outside the camera's depth range.
    void EndItem(float texelScale, float nearClip = -1e30f, float farClip = 1e30f);

    // Sorts, batches and appends everything to the list.
    void Flush(DrawList& list);

    size_t itemCount() const { return items_.size(); }

private:
    struct Item {
        uint64_t key;
        TextureId texture;
        BlendMode blend;
        uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        float texelScale;
        float depth;
        float minX, minY, maxX, maxY;
    };
    struct Order {
        uint64_t key;
        uint32_t item;
    };
    static constexpr int kGridColumns = 32, kGridRows = 18;

    void AssignBatches();
    int& LatestBatchOf(const Item& item);

    float width_ = 1920, height_ = 1080;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Item> items_;
    std::vector<Order> order_;
    std::vector<int32_t> itemBatch_;       // by position in order_
    std::vector<int32_t> cellBatch_;       // latest batch drawn over each grid cell
    std::vector<int32_t> latestByState_;   // latest batch of each texture and blend
    int batchCount_ = 0;
    std::vector<uint32_t> batchStart_;     // counting sort of items by batch
    std::vector<uint32_t> byBatch_;
    bool open_ = false;
};

}  // namespace df
