// Textures by id: sprite files load on first use, SVGs rasterised at the size they are drawn;
// dynamic textures (glyph atlases) are handed in by whoever makes them. Small sprites share atlas
// pages, so batches of different sprites that follow each other can be drawn in one call.
#pragma once
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace df {

// Pages that pack many small textures (sprites, glyphs) grow in size as they are needed: the first
// is `first` pixels a side, each next one twice the one before, up to `largest`, so a few sprites or
// a line of text do not hold a page of 16 MB.
int PageSide(int index, int first, int largest);
// A blank page of that side with every texel `clear`, filled in strips so no page-sized buffer is made.
SDL_Texture* NewPage(SDL_Renderer* renderer, int side, Uint32 clear);

class TextureCache {
public:
    // Where a texture's pixels are: a texture of its own (uv 0..1) or a place on an atlas page.
    struct Source {
        SDL_Texture* texture = nullptr;
        RectF uv{0, 0, 1, 1};
    };

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for a batch drawn at texelScale screen pixels per texture pixel; no texture for plain
    // white and for files that cannot be loaded (logged once).
    Source Get(TextureId id, float texelScale);
    void SetDynamic(TextureId id, SDL_Texture* texture);  // the cache owns it from now on
    // One white texel: SDL's software renderer ignores additive blending on untextured triangles.
    SDL_Texture* White();

    // Frees what the frame's batches no longer need; after each submission.
    void EndFrame();

    // The raster size of a file texture, for tests; 0 x 0 until it has been drawn.
    SDL_Point RasterSize(TextureId id) const;
    // The sides of the atlas pages, first made first, for tests.
    std::vector<int> atlasPageSides() const;

private:
    struct Entry {
        Source source;
        bool inAtlas = false;  // the page owns the texture
        int rasterWidth = 0, rasterHeight = 0;
        float rasterScale = 0;
        bool failed = false;
        bool svg = false;
        std::string bytes;  // the file, kept to rasterise again at a larger size
        float declaredWidth = 0, declaredHeight = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int side = 0;
        int penX = 0, penY = 0, rowHeight = 0;
    };

    Entry& At(TextureId id);
    bool Load(TextureId id, Entry& entry);
    void Rasterise(TextureId id, Entry& entry, float scale);
    bool PlaceOnPage(SDL_Surface* surface, Entry& entry);
    void ResetPages();
    void Release(Entry& entry);

    SDL_Renderer* renderer_;
    int maxSide_ = 4096;
    int pageSide_ = 2048;
    std::vector<Entry> entries_;
    std::vector<Page> pages_;
    std::vector<SDL_Texture*> retired_;  // pages and textures given up during a frame
    SDL_Texture* white_ = nullptr;
};

}  // namespace df
