/*
 * Turns a draw list into SDL geometry calls, in list order. Submit clears the output, asks the
 * texture cache for each batch's texture and uv place, and hands both to Runs, which keeps one run
 * open and draws it when a batch with another texture, blend or clip arrives. A batch alone in its
 * run can be drawn straight from the list's arrays; merged batches, atlas places and the software
 * renderer go through a shared scratch buffer. The last run must be flushed before the cache's
 * EndFrame destroys the textures given up during the frame.
 */
#include "engine/backend/Submit.h"

#include <cmath>
#include <vector>

#include "engine/backend/TextureCache.h"
#include "engine/platform/Log.h"

namespace df {
namespace {
// Clamps before scaling, so values outside 0..1 cannot wrap around in the byte: 1.2 gives 255, and
// 0.5 gives 127.5, rounded to 128.
Uint8 Byte(float v) { return Uint8(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }

SDL_BlendMode SdlBlend(BlendMode blend) { return blend == BlendMode::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Exact comparison is enough: a texture of its own carries the literal 0, 0, 1, 1.
bool Whole(const RectF& uv) { return uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1; }

// SDL's software triangle filler overflows on large slanted triangles of large textures and reads
// far outside the texture (a crash when the camera shakes over the planet ground), so such
// triangles are cut into small ones first. Upright halves of rectangles are left whole: SDL draws
// those as copies, cutting each corner down on its own, so their corners are put on whole pixels
// first, or tiles that meet would show a seam.
constexpr float kLongestSoftwareEdge = 256;
// Each level doubles the pieces, so one triangle becomes at most 4096, and the recursion ends even
// for absurd coordinates.
constexpr int kDeepestCut = 12;

// Squared, to spare the root; compare it with a squared limit.
float Length2(const DrawVertex& a, const DrawVertex& b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// True when one edge is exactly level and one exactly plumb: (0,0) (10,0) (10,5) passes, (0,0)
// (10,1) (10,5) does not. Two equal corners also pass, as their edge is both.
bool Upright(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    const auto level = [](const DrawVertex& p, const DrawVertex& q) { return p.y == q.y; };
    const auto plumb = [](const DrawVertex& p, const DrawVertex& q) { return p.x == q.x; };
    return (level(a, b) || level(b, c) || level(c, a)) && (plumb(a, b) || plumb(b, c) || plumb(c, a));
}

// Averages the colour one byte at a time so that no channel carries into the next, rounding halves
// up: 0 and 255 give 128. The order of the two ends does not matter, so triangles that share an
// edge get the same new corner.
DrawVertex Middle(const DrawVertex& a, const DrawVertex& b) {
    uint32_t color = 0;
    for (int shift = 0; shift < 32; shift += 8)
        color |= ((((a.color >> shift) & 0xffu) + ((b.color >> shift) & 0xffu) + 1) / 2) << shift;
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.u + b.u) / 2, (a.v + b.v) / 2, color};
}

// Appends the triangle to out, cut until its longest edge is at most 256 pixels: an edge of 1000
// becomes 500, then 250. Pieces that come out upright are left whole at any size.
void PushCut(std::vector<DrawVertex>& out, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, int depth) {
    const float ab = Length2(a, b), bc = Length2(b, c), ca = Length2(c, a);
    const float longest = std::fmax(ab, std::fmax(bc, ca));
    if (depth >= kDeepestCut || longest <= kLongestSoftwareEdge * kLongestSoftwareEdge || Upright(a, b, c)) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    // Halve the longest edge; both halves keep the winding.
    if (longest == ab) {
        const DrawVertex m = Middle(a, b);
        PushCut(out, a, m, c, depth + 1), PushCut(out, m, b, c, depth + 1);
    } else if (longest == bc) {
        const DrawVertex m = Middle(b, c);
        PushCut(out, b, m, a, depth + 1), PushCut(out, m, c, a, depth + 1);
    } else {
        const DrawVertex m = Middle(c, a);
        PushCut(out, c, m, b, depth + 1), PushCut(out, m, a, b, depth + 1);
    }
}

// Batches that follow each other and end up on the same SDL texture (an atlas page), blend and clip
// are drawn in one call; their vertices are copied with the atlas place folded into their uv.
class Runs {
public:
    Runs(SDL_Renderer* renderer, const DrawList& list) : renderer_(renderer), list_(list) {
        SDL_RendererInfo info;
        software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }

    void Add(const DrawBatch& batch, SDL_Texture* texture, const RectF& uv) {
        // Two batches without a texture join as well, and the clip rectangle counts only when
        // clipping is on.
        const bool joins = open_ && texture == texture_ && batch.blend == blend_ && batch.clipped == clipped_ &&
                           (!clipped_ || batch.clip == clip_);
        if (!joins) {
            Flush();
            open_ = true;
            texture_ = texture, blend_ = batch.blend, clipped_ = batch.clipped, clip_ = batch.clip;
            // The first batch is only remembered, since it may turn out to be alone and need no
            // copy. The pointer goes into the draw list, which must stay unchanged until the
            // flush.
            first_ = &batch, firstUv_ = uv;
            copied_ = false;
            return;
        }
        // A second batch has joined, so the first is copied now, ahead of it, to keep the drawing
        // order.
        if (!copied_) Copy(*first_, firstUv_);
        Copy(batch, uv);
    }

    void Flush() {
        if (!open_) return;
        open_ = false;
        SetClip();
        // SDL takes the blend mode from the texture when there is one, else from the renderer. It
        // is set for each run because one atlas page can serve runs of both modes.
        if (texture_)
            SDL_SetTextureBlendMode(texture_, SdlBlend(blend_));
        else
            SDL_SetRenderDrawBlendMode(renderer_, SdlBlend(blend_));
        // The direct path needs uvs that fit as they are and no rounding or cutting, which the
        // software renderer does need. The indices count from the start of the list's vertices, so
        // the whole array is passed.
        if (!copied_ && Whole(firstUv_) && !software_) {
            const DrawVertex* v = list_.vertices.data();
            Draw(v, int(list_.vertices.size()), list_.indices.data() + first_->firstIndex, int(first_->indexCount));
        } else {
            if (!copied_) Copy(*first_, firstUv_);
            Draw(scratch().data(), int(scratch().size()), nullptr, 0);
        }
        scratch().clear();
        ++calls_;
    }

    // Draws the run still open and removes its clip, so that later drawing is not cut by it.
    int End() {
        Flush();
        if (clipSet_) SDL_RenderSetClipRect(renderer_, nullptr);
        return calls_;
    }

private:
    // Shared by all instances, and emptied by each flush that draws, so two Runs must not be fed
    // in turns.
    static std::vector<DrawVertex>& scratch() {
        static std::vector<DrawVertex> vertices;  // reused from frame to frame
        return vertices;
    }

    // Resolves the indices: the buffer gets three vertices a triangle and is drawn without an
    // index array.
    void Copy(const DrawBatch& batch, const RectF& uv) {
        copied_ = true;
        const auto placed = [&](uint32_t i) {
            DrawVertex v = list_.vertices[list_.indices[i]];
            v.u = uv.x + v.u * uv.width;
            v.v = uv.y + v.v * uv.height;
            return v;
        };
        const uint32_t end = batch.firstIndex + batch.indexCount;
        // Leftover indices that make no full triangle are dropped: with 7 indices, two triangles
        // are copied.
        for (uint32_t i = batch.firstIndex; i + 2 < end; i += 3) {
            DrawVertex a = placed(i), b = placed(i + 1), c = placed(i + 2);
            // Rounding comes after the test and keeps the triangle upright, because equal
            // coordinates round alike.
            if (software_ && Upright(a, b, c))
                for (DrawVertex* v : {&a, &b, &c}) v->x = std::round(v->x), v->y = std::round(v->y);
            // Without a texture there is nothing to read outside of, so plain triangles are not
            // cut.
            if (software_ && texture_)
                PushCut(scratch(), a, b, c, 0);
            else
                scratch().insert(scratch().end(), {a, b, c});
        }
    }

    // The renderer keeps its clip between calls, so an unclipped run has to remove what an earlier
    // run set.
    void SetClip() {
        if (clipped_) {
            const SDL_Rect clip{int(std::floor(clip_.x)), int(std::floor(clip_.y)), int(std::ceil(clip_.width)),
                                int(std::ceil(clip_.height))};
            SDL_RenderSetClipRect(renderer_, &clip);
            clipSet_ = true;
        } else if (clipSet_) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipSet_ = false;
        }
    }

    // SDL reads straight from DrawVertex: x and y must stay adjacent, so must u and v, and color
    // must lie in memory as r, g, b, a bytes.
    void Draw(const DrawVertex* v, int vertexCount, const uint32_t* indices, int indexCount) {
        const int stride = int(sizeof(DrawVertex));
        const int result = SDL_RenderGeometryRaw(renderer_, texture_, &v->x, stride,
                                                 reinterpret_cast<const SDL_Color*>(&v->color), stride, &v->u, stride,
                                                 vertexCount, indices, indexCount, sizeof(uint32_t));
        static bool warned = false;  // once: a broken batch would repeat every frame
        if (result != 0 && !warned) {
            warned = true;
            LogWarningf("drawing a batch failed: {}", SDL_GetError());
        }
    }

    SDL_Renderer* renderer_;
    const DrawList& list_;
    bool software_ = false;
    bool open_ = false, copied_ = false, clipped_ = false, clipSet_ = false;
    SDL_Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::alpha;
    RectF clip_, firstUv_;
    // The batch that opened the run, used at the flush if nothing joined it.
    const DrawBatch* first_ = nullptr;
    int calls_ = 0;
};
}  // namespace

int Submit(SDL_Renderer* renderer, TextureCache& textures, const DrawList& list, const SDL_Rect& viewport) {
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderSetViewport(renderer, &viewport);
    const Color& c = list.clearColor;
    // Without blending the clear colour replaces what is there. A filled rectangle is used because
    // SDL_RenderClear would paint the bars too.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    // Starts at 0, 0 because coordinates now count from the viewport's corner.
    const SDL_Rect whole{0, 0, viewport.w, viewport.h};
    SDL_RenderFillRect(renderer, &whole);

    Runs runs(renderer, list);
    for (const DrawBatch& batch : list.batches) {
        if (batch.indexCount == 0) continue;  // an empty call is an error in SDL
        // This may load or rasterise on the spot, and may give up a page that the open run still
        // uses.
        TextureCache::Source source = textures.Get(batch.texture, batch.texelScale);
        if (!source.texture && batch.blend == BlendMode::additive) source.texture = textures.White();
        runs.Add(batch, source.texture, source.uv);
    }
    const int calls = runs.End();
    // Only after the last run is drawn, as it may use a texture that is waiting to be destroyed.
    textures.EndFrame();
    return calls;
}

}  // namespace df
