// Real fonts through SDL_ttf: a face with Chinese glyphs found by fontconfig, a Latin face for what it
// lacks. Bold text uses a face's real bold companion when fontconfig has one, else the regular face:
// synthetic bold smears dense CJK strokes. Glyphs are cached by code point, size and weight on shared atlas pages (dynamic textures), so
// text of every size batches together and a tween through many sizes costs glyphs, not pages; the
// first page is small and each next one larger.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/Font.h"

namespace df {

class TextureCache;

struct FontFile {
    std::string file;
    int index = 0;  // inside a collection (.ttc)
};

struct FontFace : FontFile {
    std::optional<FontFile> bold;  // a real bold face of the same coverage, if installed
};

// The faces to use, best first: a Chinese-capable one, then a Latin one. Logs once when no Chinese face exists.
std::vector<FontFace> FindFontFaces();

class SdlFont final : public FontProvider {
public:
    // Null (logged) when no face can be opened.
    static std::unique_ptr<SdlFont> Create(SDL_Renderer* renderer, TextureCache& textures);
    ~SdlFont() override;

    const Glyph& GetGlyph(char32_t codepoint, int pixelSize, bool bold) override;
    float Ascent(int pixelSize) override;
    float LineHeight(int pixelSize) override;

    const std::vector<FontFace>& faces() const { return faces_; }
    int atlasCount() const { return int(atlases_.size()); }

private:
    struct Atlas {
        TextureId id = 0;
        SDL_Texture* texture = nullptr;
        int side = 0;
        int penX = 0, penY = 0, rowHeight = 0;
    };
    struct SizedFont {
        TTF_Font* font = nullptr;
        int size = 0;  // the size it is set to now
    };
    struct Metrics {
        float ascent, lineHeight;
    };

    SdlFont(SDL_Renderer* renderer, TextureCache& textures, std::vector<FontFace> faces);
    TTF_Font* FontFor(size_t face, int pixelSize, bool bold);
    size_t FaceFor(char32_t codepoint, int pixelSize);
    const Metrics& MetricsFor(int pixelSize);
    void Place(SDL_Surface* bitmap, Glyph& glyph);
    Atlas& NewAtlas(int atLeast);  // pixels a side for the glyph that asks for it

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    std::vector<FontFace> faces_;
    std::unordered_map<uint64_t, SizedFont> fonts_;  // by face and weight, resized as asked
    std::unordered_map<uint64_t, Glyph> glyphs_;     // by code point, size and weight
    std::unordered_map<int, Metrics> metrics_;       // by size
    std::vector<Atlas> atlases_;                     // the last one takes new glyphs
};

}  // namespace df
