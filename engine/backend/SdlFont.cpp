/*
 * Finds system fonts and turns characters into glyphs packed on atlas textures. Create keeps the
 * faces SDL_ttf can open; GetGlyph then picks the first face that has the character, renders it,
 * crops it to its ink and lets Place put it on the newest atlas. Fonts, metrics and glyphs are
 * cached as they are first asked for. Each face and weight shares one open TTF_Font that is
 * resized on demand, so a font must be fetched through FontFor right before it is used.
 */
#include "engine/backend/SdlFont.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/backend/TextureCache.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace df {
namespace {
constexpr int kFirstAtlasSide = 256, kAtlasSide = 2048;
constexpr int kPadding = 1;  // around each glyph, so filtering never picks up a neighbour
constexpr int kSmallestSize = 4, kLargestSize = 256;

// The size is left out on purpose: one font per face and weight is opened and then resized by
// FontFor.
uint64_t FontKey(size_t face, bool bold) { return (uint64_t(face) << 1) | bold; }
// Bold sits in bit 0, the size above it and the character from bit 32. Sizes are clamped to 256
// before they get here, so they cannot run into the character.
uint64_t GlyphKey(char32_t cp, int size, bool bold) { return (uint64_t(cp) << 32) | (uint64_t(size) << 1) | bold; }

#ifndef __EMSCRIPTEN__
// The face fontconfig picks for a name and language; bold asks for a real bold weight and
// refuses a regular face offered in its place.
std::optional<FontFile> Match(const char* name, const char* language, bool bold = false) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern) return std::nullopt;
    if (language) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
    // Both substitutions have to run before the match: they add the user's configuration and fill
    // in what the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FontFile> face;
    FcChar8* file = nullptr;
    int index = 0, weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcLangSet* languages = nullptr;
    // A match is only a best effort: check the face really covers the language.
    const bool covers = !language || (FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch &&
                                      FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language)) !=
                                          FcLangDifferentLang);
    // Fontconfig rates regular as 80 and demibold as 180, so a regular face offered for a bold
    // request is refused. A face listing the same language for another territory still counts as
    // covering it.
    if (covers && (!bold || weight >= FC_WEIGHT_DEMIBOLD) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        face = FontFile{reinterpret_cast<const char*>(file), index};
    }
    // The file name and language set belong to the match, so it is released only after the face
    // has been built from them.
    FcPatternDestroy(match);
    return face;
}
#endif

// The ink of a rendered glyph: rows and columns with any coverage.
bool InkBounds(SDL_Surface* s, SDL_Rect& ink) {
    // Starts with an inverted box, so the first inked pixel sets all four sides. If none is found,
    // bottom stays -1, the result is false and the rectangle means nothing.
    int top = s->h, bottom = -1, left = s->w, right = -1;
    for (int y = 0; y < s->h; ++y) {
        // Expects 4-byte ARGB8888 pixels, whose top byte is the alpha.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) {
                top = std::min(top, y), bottom = y;
                left = std::min(left, x), right = std::max(right, x);
            }
    }
    ink = {left, top, right - left + 1, bottom - top + 1};
    return bottom >= 0;
}
}  // namespace

#ifdef __EMSCRIPTEN__
// A browser has no fontconfig: the page bundles one font that covers Chinese and Latin.
std::vector<FontFace> FindFontFaces() { return {FontFace{{"/fonts/deepfield.ttc", 0}, std::nullopt}}; }
#else
std::vector<FontFace> FindFontFaces() {
    std::vector<FontFace> faces;
    if (!FcInit()) {
        LogWarning("fontconfig did not start; text uses fixed boxes");
        return faces;
    }
    // The order of the list matters: FaceFor tries faces from the front, and the first one also
    // sets ascent and line height for all text.
    const auto chinese = Match("sans-serif", "zh-cn");
    const auto latin = Match("sans-serif", nullptr);
    if (chinese) faces.push_back({*chinese, Match("sans-serif", "zh-cn", true)});
    // Left out when fontconfig names the same file for both, as a second copy could add no glyphs.
    if (latin && (!chinese || latin->file != chinese->file)) faces.push_back({*latin, Match("sans-serif", nullptr, true)});
    if (!chinese && latin) LogWarningf("no font with Chinese glyphs found; text uses \"{}\"", latin->file);
    return faces;
}
#endif

std::unique_ptr<SdlFont> SdlFont::Create(SDL_Renderer* renderer, TextureCache& textures) {
    std::vector<FontFace> usable;
    for (const FontFace& face : FindFontFaces()) {
        // Opened once just to see whether SDL_ttf can read it; the real fonts are opened later, at
        // the sizes needed. SDL_ttf must be initialised before this.
        TTF_Font* probe = TTF_OpenFontIndex(face.file.c_str(), 16, face.index);
        if (!probe) {
            LogWarningf("cannot open font \"{}\": {}", face.file, TTF_GetError());
            continue;
        }
        TTF_CloseFont(probe);
        usable.push_back(face);
    }
    if (usable.empty()) {
        LogWarning("no usable font found; text uses fixed boxes");
        return nullptr;
    }
    return std::unique_ptr<SdlFont>(new SdlFont(renderer, textures, std::move(usable)));
}

SdlFont::SdlFont(SDL_Renderer* renderer, TextureCache& textures, std::vector<FontFace> faces)
    : renderer_(renderer), textures_(textures), faces_(std::move(faces)) {}

SdlFont::~SdlFont() {
    // These have to be closed while SDL_ttf is still running, so the font must go before TTF_Quit.
    for (auto& [key, sized] : fonts_)
        if (sized.font) TTF_CloseFont(sized.font);
}

// Returns the shared font set to pixelSize; a later call for the same face and weight may resize
// it. A font that failed to open is remembered as null and not tried again.
TTF_Font* SdlFont::FontFor(size_t face, int pixelSize, bool bold) {
    auto [found, fresh] = fonts_.try_emplace(FontKey(face, bold));
    SizedFont& sized = found->second;
    if (fresh) {
        // Without a bold file of its own, a face draws bold text with its regular one.
        const FontFile& file = bold && faces_[face].bold ? *faces_[face].bold : faces_[face];
        sized.font = TTF_OpenFontIndex(file.file.c_str(), pixelSize, file.index);
        sized.size = pixelSize;
    } else if (sized.font && sized.size != pixelSize && TTF_SetFontSize(sized.font, pixelSize) == 0) {
        sized.size = pixelSize;
    }
    return sized.font;
}

const SdlFont::Metrics& SdlFont::MetricsFor(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kSmallestSize, kLargestSize);
    auto [found, fresh] = metrics_.try_emplace(pixelSize);
    if (fresh) {
        TTF_Font* font = FontFor(0, pixelSize, false);
        // The fallback keeps lines apart even without a font: size 20 gives an ascent of 16 and a
        // line height of 24.
        found->second = font ? Metrics{float(TTF_FontAscent(font)), float(TTF_FontLineSkip(font))}
                             : Metrics{float(pixelSize) * 0.8f, float(pixelSize) * 1.2f};
    }
    return found->second;
}

size_t SdlFont::FaceFor(char32_t codepoint, int pixelSize) {
    for (size_t face = 0; face < faces_.size(); ++face) {
        TTF_Font* font = FontFor(face, pixelSize, false);
        // Only the regular font is asked, also for bold text.
        if (font && TTF_GlyphIsProvided32(font, Uint32(codepoint))) return face;
    }
    return 0;  // the first face draws its "missing" box
}

float SdlFont::Ascent(int pixelSize) { return MetricsFor(pixelSize).ascent; }
float SdlFont::LineHeight(int pixelSize) { return MetricsFor(pixelSize).lineHeight; }

const Glyph& SdlFont::GetGlyph(char32_t codepoint, int pixelSize, bool bold) {
    // Done before the key is made, so sizes beyond the limits share the glyphs of the nearest
    // allowed size.
    pixelSize = std::clamp(pixelSize, kSmallestSize, kLargestSize);
    const uint64_t key = GlyphKey(codepoint, pixelSize, bold);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    // The entry is stored before anything is drawn. If a later step gives up, the blank or partly
    // filled glyph stays cached and is not attempted on each frame.
    Glyph& glyph = glyphs_[key];
    TTF_Font* font = FontFor(FaceFor(codepoint, pixelSize), pixelSize, bold);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!font || TTF_GlyphMetrics32(font, Uint32(codepoint), &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
    glyph.advance = float(advance);
    if (maxX <= minX || maxY <= minY) return glyph;  // a space: it only moves the pen
    // White ink puts the glyph's shape in the alpha alone and leaves its colour to whoever draws
    // it.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, Uint32(codepoint), SDL_Color{255, 255, 255, 255});
    SDL_Surface* bitmap = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(rendered);
    SDL_Rect ink;
    if (bitmap && InkBounds(bitmap, ink)) {
        // The rendered cell starts at the pen (or left of it for a negative bearing) with the baseline at the ascent.
        glyph.bearingX = float(std::min(minX, 0) + ink.x);
        // Height of the ink's top above the baseline: an ascent of 15 with ink starting at row 4
        // gives 11.
        glyph.bearingY = float(TTF_FontAscent(font) - ink.y);
        SDL_Surface* cropped = SDL_CreateRGBSurfaceWithFormat(0, ink.w, ink.h, 32, SDL_PIXELFORMAT_ARGB8888);
        // Copies alpha as it is; blending onto the empty surface would alter the edge pixels.
        SDL_SetSurfaceBlendMode(bitmap, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(bitmap, &ink, cropped, nullptr);
        Place(cropped, glyph);
        SDL_FreeSurface(cropped);
    }
    SDL_FreeSurface(bitmap);
    return glyph;
}

// Adds a page with room for atLeast pixels each way, doubling the suggested side as needed: 256
// becomes 1024 for 600. atLeast must not exceed kAtlasSide, or the loop would never end; Place
// checks that first.
SdlFont::Atlas& SdlFont::NewAtlas(int atLeast) {
    Atlas atlas;
    atlas.side = PageSide(int(atlases_.size()), kFirstAtlasSide, kAtlasSide);
    while (atlas.side < atLeast) atlas.side = std::min(atlas.side * 2, kAtlasSide);
    // Filled with transparent white rather than black, so filtering at a glyph's edge does not
    // darken it.
    atlas.texture = NewPage(renderer_, atlas.side, 0x00ffffffu);
    if (atlas.texture) {
        SDL_SetTextureBlendMode(atlas.texture, SDL_BLENDMODE_BLEND);
        atlas.id = TextureRegistry::NewDynamic();
        textures_.SetDynamic(atlas.id, atlas.texture);
    } else {
        LogWarningf("cannot make a glyph atlas: {}", SDL_GetError());
    }
    // Added even without a texture, so there is an atlas to return; Place tests for the missing
    // texture.
    atlases_.push_back(atlas);
    return atlases_.back();
}

// Packs glyphs left to right on shelves as high as their tallest glyph, on the newest atlas only.
// A glyph too large for any page keeps its advance but gets no texture.
void SdlFont::Place(SDL_Surface* bitmap, Glyph& glyph) {
    const int w = bitmap->w + kPadding * 2, h = bitmap->h + kPadding * 2;
    if (w > kAtlasSide || h > kAtlasSide) return;
    Atlas* atlas = atlases_.empty() ? &NewAtlas(std::max(w, h)) : &atlases_.back();
    // On a 256 page with the pen at 250, a 10 wide glyph needs 12 and starts a new shelf.
    if (atlas->penX + w > atlas->side) {  // next shelf
        atlas->penX = 0;
        atlas->penY += atlas->rowHeight;
        atlas->rowHeight = 0;
    }
    // Tested after the shelf change, because moving down may be what runs past the page's bottom.
    if (atlas->penY + h > atlas->side || w > atlas->side) atlas = &NewAtlas(std::max(w, h));
    if (!atlas->texture) return;
    // The glyph sits inside its padded cell, which leaves two empty pixels between neighbours.
    const SDL_Rect place{atlas->penX + kPadding, atlas->penY + kPadding, bitmap->w, bitmap->h};
    SDL_UpdateTexture(atlas->texture, &place, bitmap->pixels, bitmap->pitch);
    atlas->penX += w;
    atlas->rowHeight = std::max(atlas->rowHeight, h);
    const float side = float(atlas->side);
    glyph.texture = atlas->id;
    // Origin and size as shares of the page: x 1 and width 10 on a 256 page give 1/256 and 10/256.
    glyph.uv = {float(place.x) / side, float(place.y) / side, float(place.w) / side, float(place.h) / side};
    glyph.width = float(bitmap->w);
    glyph.height = float(bitmap->h);
}

}  // namespace df
