/*
 * Finds the SDL texture and uv place for a texture id, loading its file on first use. Bitmaps
 * become one texture for good, while SVGs keep their bytes and are rasterised for the scale they
 * are drawn at, and again when drawn much larger. Small rasters are packed on shared atlas pages,
 * others get their own texture. Whatever is replaced during a frame waits in retired_ until
 * EndFrame, since batches already handed out may still point to it. An entry that failed stays
 * empty until SetDynamic gives it a texture.
 */
#include "engine/backend/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/backend/RasterCache.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace df {
namespace {
constexpr int kLargestSide = 4096;
// With the headroom below, an SVG first drawn at scale 1 is rasterised at 1.25 and stays so until
// it is drawn above 1.875; at 2 it is redone at 2.5.
constexpr float kGrowthBeforeRedraw = 1.5f;  // re-rasterise only when drawn this much larger
constexpr float kHeadroom = 1.25f;           // and then a little larger still, so a zoom needs one redraw
constexpr float kSmallestScale = 0.125f;
constexpr int kFirstPageSide = 512, kPageSide = 2048;
constexpr int kLargestOnPage = 384;  // rasters up to this size share pages
// 16,777,216 texels, or 64 MB at four bytes each. With sides of 512, 1024 and then 2048, five
// pages fit and the sixth starts afresh.
constexpr int64_t kMostPageTexels = int64_t(4) * kPageSide * kPageSide;  // beyond this the pages start afresh
constexpr int kClearStripRows = 64;
// Clear texels on each side of a raster, so that linear filtering at its edge does not pick up a
// neighbour.
constexpr int kPagePadding = 2;

// Ignores case in text only, so the suffix must be given in lower case.
bool EndsWith(const std::string& text, const char* suffix) {
    const size_t n = std::char_traits<char>::length(suffix);
    return text.size() >= n && std::equal(text.end() - long(n), text.end(), suffix, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// The declared width and height of an SVG's root element, else its view box.
bool SvgSize(const std::string& svg, float& width, float& height) {
    const size_t start = svg.find("<svg");
    if (start == std::string::npos) return false;
    // Looking only inside the root tag keeps the sizes of inner shapes out.
    const std::string tag = svg.substr(start, svg.find('>', start) - start);
    const auto attribute = [&](const char* name) {
        // The leading space keeps "width" from matching inside "stroke-width".
        const std::string key = std::string(" ") + name + "=\"";
        const size_t at = tag.find(key);
        return at == std::string::npos ? std::string() : tag.substr(at + key.size(), tag.find('"', at + key.size()) - at - key.size());
    };
    // strtof stops at a unit, so "24px" reads as 24. A missing attribute reads as 0 and leads to
    // the view box.
    width = std::strtof(attribute("width").c_str(), nullptr);
    height = std::strtof(attribute("height").c_str(), nullptr);
    float x, y;
    // The view box replaces both sides even if one was declared: "0 0 24 16" gives 24 by 16.
    if ((width <= 0 || height <= 0) && std::sscanf(attribute("viewBox").c_str(), "%f %f %f %f", &x, &y, &width, &height) != 4)
        return false;
    // Rasterise divides by the longer side, so a size of zero must not get through.
    return width > 0 && height > 0;
}
}  // namespace

// With first 512 and largest 2048, indices 0, 1, 2 and 3 give 512, 1024, 2048 and 2048. A largest
// below first wins.
int PageSide(int index, int first, int largest) {
    int side = std::min(first, largest);
    for (int i = 0; i < index && side < largest; ++i) side = std::min(side * 2, largest);
    return side;
}

// SDL leaves a new texture's content undefined, hence the filling. Returns null when the texture
// cannot be made; otherwise the caller owns it.
SDL_Texture* NewPage(SDL_Renderer* renderer, int side, Uint32 clear) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!texture) return nullptr;
    const int rows = std::min(kClearStripRows, side);
    const std::vector<Uint32> strip(size_t(side) * size_t(rows), clear);
    for (int y = 0; y < side; y += rows) {
        // The last strip is cut to what is left: a side of 100 takes 64 rows, then 36.
        const SDL_Rect place{0, y, side, std::min(rows, side - y)};
        SDL_UpdateTexture(texture, &place, strip.data(), side * 4);
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // Some renderers report 0, meaning no known limit; then our own limit alone applies.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
        maxSide_ = std::min({kLargestSide, info.max_texture_width, info.max_texture_height});
    else
        maxSide_ = kLargestSide;
    pageSide_ = std::min(kPageSide, maxSide_);
}

// Release only queues the entries' own textures, so EndFrame has to come after it. Pages are
// destroyed once, here, not through the sprites on them. The renderer must still exist.
TextureCache::~TextureCache() {
    for (Entry& e : entries_) Release(e);
    for (Page& page : pages_) SDL_DestroyTexture(page.texture);
    EndFrame();
    if (white_) SDL_DestroyTexture(white_);
}

// Empties the entry. A texture of its own is queued for destruction; a place on a page is just
// given up, and its room is not used again until the pages are reset.
void TextureCache::Release(Entry& e) {
    // Not at once: a batch of this frame that is still to be drawn may use it.
    if (e.source.texture && !e.inAtlas) retired_.push_back(e.source.texture);
    e.source = {};
    e.inAtlas = false;
}

// Made on first use. Null if that fails, and the next call tries again.
SDL_Texture* TextureCache::White() {
    if (!white_) {
        white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const Uint32 texel = 0xffffffffu;
        if (white_) SDL_UpdateTexture(white_, nullptr, &texel, 4);
    }
    return white_;
}

// Growing the vector moves the entries, so a reference from here must not be held across another
// call with a new id.
TextureCache::Entry& TextureCache::At(TextureId id) {
    if (id >= entries_.size()) entries_.resize(size_t(id) + 1);
    return entries_[id];
}

void TextureCache::SetDynamic(TextureId id, SDL_Texture* texture) {
    Entry& e = At(id);
    // Handing in the same texture again must not retire it, or EndFrame would destroy it while in
    // use.
    if (e.source.texture != texture) Release(e);
    e.source = {texture, {0, 0, 1, 1}};
    e.failed = false;
}

SDL_Point TextureCache::RasterSize(TextureId id) const {
    if (id >= entries_.size() || !entries_[id].source.texture) return {0, 0};
    return {entries_[id].rasterWidth, entries_[id].rasterHeight};
}

TextureCache::Source TextureCache::Get(TextureId id, float texelScale) {
    if (id == 0) return {};
    Entry& e = At(id);
    // A bad file is not read and logged again on each draw.
    if (e.failed) return {};
    // An SVG may have no texture, before its first raster or after a page reset, but its bytes are
    // here, so the file is not read again.
    if (!e.source.texture && !e.svg && e.bytes.empty() && !Load(id, e)) return {};
    if (e.svg) {
        const float wanted = std::max(texelScale, kSmallestScale);
        if (!e.source.texture || wanted > e.rasterScale * kGrowthBeforeRedraw) Rasterise(id, e, wanted * kHeadroom);
    }
    return e.source;
}

bool TextureCache::Load(TextureId id, Entry& e) {
    const std::string* path = TextureRegistry::FilePath(id);
    if (!path) return false;  // a dynamic texture not handed in yet
    std::ifstream file(*path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    e.bytes = bytes.str();
    if (!file || e.bytes.empty()) {
        LogWarningf("cannot read texture \"{}\"", *path);
        e.failed = true;
        return false;
    }
    e.svg = EndsWith(*path, ".svg");
    if (e.svg) {
        if (!SvgSize(e.bytes, e.declaredWidth, e.declaredHeight)) {
            LogWarningf("SVG \"{}\" has no size", *path);
            e.failed = true;
            return false;
        }
        // No texture yet: Get rasterises next, as only it knows the scale.
        return true;
    }
    // The stream reads e.bytes in place, so they may be cleared only after decoding. The 1 below
    // makes SDL_image close it.
    SDL_RWops* rw = SDL_RWFromConstMem(e.bytes.data(), int(e.bytes.size()));
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    e.source.texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) e.rasterWidth = surface->w, e.rasterHeight = surface->h;
    SDL_FreeSurface(surface);
    e.bytes.clear();
    if (!e.source.texture) {
        LogWarningf("cannot load texture \"{}\": {}", *path, SDL_GetError());
        e.failed = true;
        return false;
    }
    SDL_SetTextureScaleMode(e.source.texture, SDL_ScaleModeLinear);
    return true;
}

void TextureCache::Rasterise(TextureId id, Entry& e, float scale) {
    const float longest = std::max(e.declaredWidth, e.declaredHeight);
    // Caps the longer side: a 200 x 100 SVG with a limit of 4096 gets a scale of at most 20.48, so
    // 4096 x 2048.
    scale = std::min(scale, float(maxSide_) / longest);
    if (e.source.texture && scale <= e.rasterScale) return;  // already as large as allowed
    const int width = std::max(1, int(std::ceil(e.declaredWidth * scale)));
    const int height = std::max(1, int(std::ceil(e.declaredHeight * scale)));
    // The raster cache is asked first, with the file's bytes and the exact pixel size; the SVG is
    // drawn only when it has nothing.
    SDL_Surface* surface = RasterCache::Load(e.bytes, width, height);
    if (!surface) {
        SDL_RWops* rw = SDL_RWFromConstMem(e.bytes.data(), int(e.bytes.size()));
        surface = IMG_LoadSizedSVG_RW(rw, width, height);
        SDL_RWclose(rw);
        RasterCache::Store(e.bytes, width, height, surface);
    }
    if (!surface) {
        const std::string* path = TextureRegistry::FilePath(id);
        LogWarningf("cannot rasterise \"{}\" at {}x{}: {}", path ? *path : "?", width, height, SDL_GetError());
        // If a larger raster fails, the smaller one stays in use.
        if (!e.source.texture) e.failed = true;
        return;
    }
    // Both sides must fit: 400 x 20 gets a texture of its own.
    const bool small = surface->w <= kLargestOnPage && surface->h <= kLargestOnPage;
    bool placed = small && PlaceOnPage(surface, e);
    if (!placed) {
        if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface)) {
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            // Only once the new texture exists, so a failure keeps the old one.
            Release(e);
            e.source = {texture, {0, 0, 1, 1}};
            placed = true;
        }
    }
    if (placed) {
        e.rasterWidth = surface->w, e.rasterHeight = surface->h;
        // The scale after cap and headroom, which Get compares the next wanted scale with.
        e.rasterScale = scale;
    } else if (!e.source.texture) {
        e.failed = true;
    }
    SDL_FreeSurface(surface);
}

// Packs rasters left to right on shelves, each shelf as high as its tallest raster, and only on
// the newest page. Returns false when no place can be had, and the caller then makes a separate
// texture.
bool TextureCache::PlaceOnPage(SDL_Surface* surface, Entry& e) {
    const int w = surface->w + kPagePadding * 2, h = surface->h + kPagePadding * 2;
    if (w > pageSide_ || h > pageSide_) return false;
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    // On a 512 page with the pen at 450, a raster 100 wide needs 104 and moves to the next shelf.
    // This comes before the height test, which needs the new penY.
    if (page && page->penX + w > page->side) {  // next shelf
        page->penX = 0;
        page->penY += page->rowHeight;
        page->rowHeight = 0;
    }
    if (!page || page->penY + h > page->side || w > page->side) {
        int side = PageSide(int(pages_.size()), kFirstPageSide, pageSide_);
        while (side < w || side < h) side = std::min(side * 2, pageSide_);
        int64_t texels = int64_t(side) * side;
        // Counts the page about to be made together with those that exist.
        for (const Page& p : pages_) texels += int64_t(p.side) * p.side;
        if (texels > kMostPageTexels) {  // sprites drawn from now on claim places again
            ResetPages();
            // No pages are left, so the sizes start again from the smallest that holds this
            // raster.
            side = std::max(PageSide(0, kFirstPageSide, pageSide_), std::max(w, h));
        }
        SDL_Texture* texture = NewPage(renderer_, side, 0);
        if (!texture) return false;
        pages_.push_back({texture, side});
        page = &pages_.back();
    }
    // SDL_UpdateTexture does not convert, so the pixels must first take the page's format.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    const SDL_Rect place{page->penX + kPagePadding, page->penY + kPagePadding, argb->w, argb->h};
    SDL_UpdateTexture(page->texture, &place, argb->pixels, argb->pitch);
    SDL_FreeSurface(argb);
    page->penX += w;
    page->rowHeight = std::max(page->rowHeight, h);
    // Before the new source is set, because Release clears source and inAtlas.
    Release(e);
    const float side = float(page->side);
    // The uv leaves out the padding: on a 512 page, the first raster, 128 wide, starts at 2/512
    // and spans 0.25.
    e.source = {page->texture, {float(place.x) / side, float(place.y) / side, float(place.w) / side, float(place.h) / side}};
    e.inAtlas = true;
    return true;
}

std::vector<int> TextureCache::atlasPageSides() const {
    std::vector<int> sides;
    for (const Page& page : pages_) sides.push_back(page.side);
    return sides;
}

// Gives up all pages at once. Sprites on them lose their place and are rasterised anew when next
// drawn, from the bytes they kept.
void TextureCache::ResetPages() {
    for (Entry& e : entries_)
        if (e.inAtlas) {
            // Not through Release: the page's texture is retired once below, not once for each
            // sprite on it.
            e.source = {};
            e.inAtlas = false;
            e.rasterScale = 0;
        }
    // Batches of this frame may still point into the old pages: they go after the frame.
    for (Page& page : pages_) retired_.push_back(page.texture);
    pages_.clear();
}

// Call it only when the frame's batches have been drawn; textures given up since the last call are
// destroyed here.
void TextureCache::EndFrame() {
    for (SDL_Texture* texture : retired_) SDL_DestroyTexture(texture);
    retired_.clear();
}

}  // namespace df
