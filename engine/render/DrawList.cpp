/*
 * Collects a frame's geometry in shared vertex and index arrays, while batches mark which run of
 * indices uses which state. SetState opens a batch, and the Add methods append to the arrays and
 * lengthen the last batch, so state must be set before the geometry it applies to.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace df {

// The view size and clear colour stay as they are.
void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::SetState(TextureId texture, BlendMode blend, const RectF* clip) {
    if (!batches.empty()) {
        const DrawBatch& last = batches.back();
        const bool sameClip = last.clipped == (clip != nullptr) && (!clip || last.clip == *clip);
        if (last.texture == texture && last.blend == blend && sameClip) return;
        // The reference last is dead after this pop.
        if (last.indexCount == 0) batches.pop_back();  // an empty batch is an error to submit
    }
    DrawBatch batch;
    batch.texture = texture;
    batch.blend = blend;
    batch.clipped = clip != nullptr;
    if (clip) batch.clip = *clip;
    batch.firstIndex = uint32_t(indices.size());
    batches.push_back(batch);
}

void DrawList::AddQuad(const Vec2 (&c)[4], const RectF& uv, Color color, float texelScale) {
    // Geometry added before any SetState gets the plain white texture.
    if (batches.empty()) SetState(0, BlendMode::alpha);
    const uint32_t base = uint32_t(vertices.size());
    const uint32_t rgba = color.ToRGBA8();
    vertices.push_back({c[0].x, c[0].y, uv.x, uv.y, rgba});
    vertices.push_back({c[1].x, c[1].y, uv.x + uv.width, uv.y, rgba});
    vertices.push_back({c[2].x, c[2].y, uv.x + uv.width, uv.y + uv.height, rgba});
    vertices.push_back({c[3].x, c[3].y, uv.x, uv.y + uv.height, rgba});
    // Two triangles share the diagonal from top-left to bottom-right.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    DrawBatch& batch = batches.back();
    batch.indexCount += 6;
    batch.texelScale = std::max(batch.texelScale, texelScale);
}

void DrawList::AddTriangles(const DrawVertex* v, size_t vertexCount, const uint32_t* idx, size_t indexCount) {
    if (batches.empty()) SetState(0, BlendMode::alpha);
    const uint32_t base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), v, v + vertexCount);
    // The caller's indices count from its own first vertex, so base shifts them to where the
    // vertices landed.
    for (size_t i = 0; i < indexCount; ++i) indices.push_back(base + idx[i]);
    batches.back().indexCount += uint32_t(indexCount);
}

}  // namespace df
