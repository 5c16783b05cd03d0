#include "engine/backend/Submit.h"

#include <cmath>
#include <vector>

#include "engine/backend/TextureCache.h"
#include "engine/platform/Log.h"

namespace df {
namespace {
Uint8 Byte(float v) { return Uint8(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }

SDL_BlendMode SdlBlend(BlendMode blend) { return blend == BlendMode::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

bool Whole(const RectF& uv) { return uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1; }

// Batches that follow each other and end up on the same SDL texture (an atlas page), blend and clip
// are drawn in one call; their vertices are copied with the atlas place folded into their uv.
class Runs {
public:
    Runs(SDL_Renderer* renderer, const DrawList& list) : renderer_(renderer), list_(list) {}

    void Add(const DrawBatch& batch, SDL_Texture* texture, const RectF& uv) {
        const bool joins = open_ && texture == texture_ && batch.blend == blend_ && batch.clipped == clipped_ &&
                           (!clipped_ || batch.clip == clip_);
        if (!joins) {
            Flush();
            open_ = true;
            texture_ = texture, blend_ = batch.blend, clipped_ = batch.clipped, clip_ = batch.clip;
            first_ = &batch, firstUv_ = uv;
            copied_ = false;
            return;
        }
        if (!copied_) Copy(*first_, firstUv_);
        Copy(batch, uv);
    }

    void Flush() {
        if (!open_) return;
        open_ = false;
        SetClip();
        if (texture_)
            SDL_SetTextureBlendMode(texture_, SdlBlend(blend_));
        else
            SDL_SetRenderDrawBlendMode(renderer_, SdlBlend(blend_));
        if (!copied_ && Whole(firstUv_)) {
            const DrawVertex* v = list_.vertices.data();
            Draw(v, int(list_.vertices.size()), list_.indices.data() + first_->firstIndex, int(first_->indexCount));
        } else {
            if (!copied_) Copy(*first_, firstUv_);
            Draw(scratch().data(), int(scratch().size()), nullptr, 0);
        }
        scratch().clear();
        ++calls_;
    }

    int End() {
        Flush();
        if (clipSet_) SDL_RenderSetClipRect(renderer_, nullptr);
        return calls_;
    }

private:
    static std::vector<DrawVertex>& scratch() {
        static std::vector<DrawVertex> vertices;  // reused from frame to frame
        return vertices;
    }

    void Copy(const DrawBatch& batch, const RectF& uv) {
        copied_ = true;
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            DrawVertex v = list_.vertices[list_.indices[i]];
            v.u = uv.x + v.u * uv.width;
            v.v = uv.y + v.v * uv.height;
            scratch().push_back(v);
        }
    }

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
    bool open_ = false, copied_ = false, clipped_ = false, clipSet_ = false;
    SDL_Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::alpha;
    RectF clip_, firstUv_;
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
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    const SDL_Rect whole{0, 0, viewport.w, viewport.h};
    SDL_RenderFillRect(renderer, &whole);

    Runs runs(renderer, list);
    for (const DrawBatch& batch : list.batches) {
        if (batch.indexCount == 0) continue;  // an empty call is an error in SDL
        TextureCache::Source source = textures.Get(batch.texture, batch.texelScale);
        if (!source.texture && batch.blend == BlendMode::additive) source.texture = textures.White();
        runs.Add(batch, source.texture, source.uv);
    }
    const int calls = runs.End();
    textures.EndFrame();
    return calls;
}

}  // namespace df
