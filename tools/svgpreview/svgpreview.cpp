// Rasterises SVG sprites with SDL_image's own rasteriser, the one the game uses,
// so what the artist looks at is what the player will see.
//
//   svgpreview [--scale S | --size PX] [--bg RRGGBB] IN.svg OUT.png
//   svgpreview --sheet OUT.png [--scale S] [--max-cell PX] [--width PX] [--bg RRGGBB] IN.svg...
//
// A sheet places every sprite at the same scale (so sizes compare), numbers each
// cell and prints the legend; sprites larger than --max-cell are shrunk to fit
// and marked with '*'. Every file is also checked for SVG features the
// rasteriser silently drops.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
    double scale = 4.0;
    int size = 0;  // a single image's longer side in pixels, instead of the scale
    int maxCell = 512;
    int sheetWidth = 2400;
    // Read as 0xRRGGBB. A sheet is always filled with it, while a single image gets it only when
    // --bg was given and otherwise stays transparent.
    Uint32 background = 0x0b1430;
    bool opaqueBackground = false;
    std::string sheetPath;
    std::vector<std::string> inputs;
};

// The surface is a plain pointer that copies of a Sprite share, so nothing frees it by itself:
// SaveSingle and SaveSheet each do so once, after their last use of the pixels.
struct Sprite {
    std::string path;
    int declaredW = 0, declaredH = 0;
    SDL_Surface* image = nullptr;
    bool shrunk = false;
    int x = 0, y = 0;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: svgpreview [--scale S | --size PX] [--bg RRGGBB] IN.svg OUT.png\n"
                 "       svgpreview --sheet OUT.png [--scale S] [--max-cell PX] [--width PX] [--bg RRGGBB] IN.svg...\n");
}

// An option with its value missing makes next() return null, so its branch fails and the argument
// falls through to the leading '-' test, which rejects it. The same test catches unknown options.
bool ParseArgs(int argc, char** argv, Options& opt) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--scale" && (v = next())) opt.scale = std::atof(v);
        else if (a == "--size" && (v = next())) opt.size = std::atoi(v);
        else if (a == "--max-cell" && (v = next())) opt.maxCell = std::atoi(v);
        else if (a == "--width" && (v = next())) opt.sheetWidth = std::atoi(v);
        else if (a == "--sheet" && (v = next())) opt.sheetPath = v;
        else if (a == "--bg" && (v = next())) { opt.background = Uint32(std::strtoul(v, nullptr, 16)); opt.opaqueBackground = true; }
        else if (!a.empty() && a[0] == '-') return false;
        else opt.inputs.push_back(a);
    }
    // atof and atoi turn text that is no number into 0, which is refused here for scale, cell and
    // width. A size of 0 passes and means that the scale applies.
    if (opt.scale <= 0 || opt.size < 0 || opt.maxCell <= 0 || opt.sheetWidth <= 0) return false;
    // Without a sheet the two plain arguments are the input and then the output, so SaveSingle can
    // read inputs[0] and inputs[1] unchecked.
    if (opt.sheetPath.empty()) return opt.inputs.size() == 2;
    return !opt.inputs.empty();
}

// A file that cannot be opened gives an empty string, just as an empty file does; LoadSprite
// reports both as unreadable.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The rasteriser ignores these without a word; say so before anyone wonders.
void Lint(const std::string& path, const std::string& text) {
    static const char* kDropped[] = {"<filter", "<mask", "<clipPath", "<text", "<style", "<use", "<pattern",
                                     "<image", "<symbol", "<marker", "class="};
    // Plain substring search, so a tag inside an XML comment is reported too. Findings are only
    // printed and never stop the sprite from loading.
    for (const char* tag : kDropped) {
        if (text.find(tag) != std::string::npos) std::fprintf(stderr, "%s: '%s' is not drawn by the game\n", path.c_str(), tag);
    }
    // Bounding-box gradients need percentages; bare fractions come out flat.
    for (const char* attr : {" x1=\"", " x2=\"", " y1=\"", " y2=\""}) {
        for (size_t at = text.find(attr); at != std::string::npos; at = text.find(attr, at + 1)) {
            // Steps back from the attribute to the '<' of its element. Sixteen characters are
            // enough to hold "<linearGradient", and rfind with position 0 tests for a prefix, so
            // x1 on a <line> is passed over.
            size_t open = text.rfind('<', at);
            std::string tagStart = text.substr(open, 16);
            if (tagStart.rfind("<linearGradient", 0) != 0) continue;
            size_t close = text.find('>', at);
            std::string tag = text.substr(open, close - open);
            if (tag.find("userSpaceOnUse") != std::string::npos) continue;
            // The searched text ends with the opening quote, so this is the first character of the
            // value. x2="1" is reported, x2="100%" is not, and "0" is let through because it means
            // the same with or without a percent sign.
            size_t v = at + std::string(attr).size();
            size_t end = text.find('"', v);
            std::string value = text.substr(v, end - v);
            if (value.find('%') == std::string::npos && value != "0")
                std::fprintf(stderr, "%s: gradient%s%s\" without %% comes out flat\n", path.c_str(), attr, value.c_str());
        }
    }
}

// Natural size first (the sprite's pixel size in the game), then the sized raster.
bool LoadSprite(const std::string& path, double scale, int maxCell, Sprite& out) {
    out.path = path;
    std::string text = ReadFile(path);
    if (text.empty()) {
        std::fprintf(stderr, "%s: cannot read\n", path.c_str());
        return false;
    }
    Lint(path, text);
    // The stream reads straight from text without copying it, so text has to outlive rw.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    SDL_Surface* natural = IMG_LoadSVG_RW(rw);
    if (!natural) {
        SDL_RWclose(rw);
        std::fprintf(stderr, "%s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    out.declaredW = natural->w;
    out.declaredH = natural->h;
    SDL_FreeSurface(natural);

    double s = scale;
    const int longest = std::max(out.declaredW, out.declaredH);
    // The limit applies to the longer side and keeps the proportions. At scale 4 and a limit of
    // 512, a 200x100 sprite would be 800 wide, so s becomes 2.56 and the raster 512x256.
    if (longest * s > maxCell) {
        s = double(maxCell) / longest;
        out.shrunk = true;
    }
    // The first load has consumed the stream, so it is rewound before the second. Adding 0.5
    // rounds to the nearest pixel, and max keeps a very thin side at least one pixel wide.
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, std::max(1, int(out.declaredW * s + 0.5)), std::max(1, int(out.declaredH * s + 0.5)));
    SDL_RWclose(rw);
    if (!sized) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    // RGBA32 puts the bytes in the order R, G, B, A on every platform, which IsBlank relies on
    // when it reads the fourth byte as alpha.
    out.image = SDL_ConvertSurfaceFormat(sized, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(sized);
    return out.image != nullptr;
}

// Blank means alpha 0 in every pixel, whatever the colour bytes hold. Rows are stepped by pitch,
// since a surface may pad them beyond w * 4 bytes.
bool IsBlank(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] != 0) return false;
    }
    return true;
}

SDL_Surface* NewCanvas(int w, int h, Uint32 rgb, bool opaque) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff, opaque ? 255 : 0));
    return s;
}

void Blit(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    // SDL writes the clipped rectangle back into the one it is given, so a local one is passed.
    SDL_Rect r{x, y, src->w, src->h};
    SDL_BlitSurface(src, nullptr, dst, &r);
}

void FrameRect(SDL_Surface* s, SDL_Rect r, Uint32 color) {
    SDL_Rect edges[4] = {{r.x, r.y, r.w, 1}, {r.x, r.y + r.h - 1, r.w, 1}, {r.x, r.y, 1, r.h}, {r.x + r.w - 1, r.y, 1, r.h}};
    SDL_FillRects(s, edges, 4, color);
}

// 3x5 digits, enough to number the cells of a sheet.
void DrawNumber(SDL_Surface* s, int number, int x, int y, int px, Uint32 color) {
    static const unsigned short kDigits[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};
    const std::string text = std::to_string(number);
    for (char c : text) {
        const unsigned short bits = kDigits[c - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (bits & (1 << (14 - (row * 3 + col)))) {
                    SDL_Rect r{x + col * px, y + row * px, px, px};
                    SDL_FillRect(s, &r, color);
                }
        // Three columns of the digit and one empty column as the gap.
        x += 4 * px;
    }
}

int SaveSingle(const Options& opt) {
    Sprite sprite;
    // A size is a cell of that many pixels that any scale would overflow.
    const bool sized = opt.size > 0;
    // The huge scale makes LoadSprite always take its shrinking path, which then fits the longer
    // side to opt.size, upwards as well: 64x32 with --size 256 gets s = 4 and becomes 256x128.
    // Without a size, the huge cell leaves the scale in force up to 32768 pixels.
    if (!LoadSprite(opt.inputs[0], sized ? 1 << 15 : opt.scale, sized ? opt.size : 1 << 15, sprite)) return 1;
    SDL_Surface* out = sprite.image;
    SDL_Surface* canvas = nullptr;
    if (opt.opaqueBackground) {
        canvas = NewCanvas(out->w, out->h, opt.background, true);
        Blit(out, canvas, 0, 0);
        out = canvas;
    }
    // The sprite itself is tested, not out, because an opaque canvas would never count as blank.
    if (IsBlank(sprite.image)) std::fprintf(stderr, "%s: rasterises to nothing\n", sprite.path.c_str());
    std::printf("%s  %dx%d -> %dx%d\n", sprite.path.c_str(), sprite.declaredW, sprite.declaredH, out->w, out->h);
    const int rc = IMG_SavePNG(out, opt.inputs[1].c_str()) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "%s: %s\n", opt.inputs[1].c_str(), IMG_GetError());
    SDL_FreeSurface(canvas);
    SDL_FreeSurface(sprite.image);
    return rc;
}

int SaveSheet(const Options& opt) {
    const int pad = 16, label = 14;
    std::vector<Sprite> sprites;
    for (const std::string& path : opt.inputs) {
        Sprite s;
        // A file that fails has been reported by LoadSprite and is left out, so the cell numbers
        // count loaded sprites only. The sheet fails only when none is left.
        if (LoadSprite(path, opt.scale, opt.maxCell, s)) sprites.push_back(s);
    }
    if (sprites.empty()) return 1;

    // Shelf packing, in the order given, so related sprites stay side by side.
    int x = pad, y = pad, shelf = 0, width = pad;
    for (Sprite& s : sprites) {
        // The x > pad test keeps a sprite wider than the sheet from opening a new shelf again when
        // it already stands first; width then grows past opt.sheetWidth to hold it. At width 400,
        // two sprites of 256 need 560, so the second wraps.
        if (x + s.image->w + pad > opt.sheetWidth && x > pad) {
            x = pad;
            y += shelf + label + pad;
            shelf = 0;
        }
        s.x = x;
        s.y = y + label;
        // At least 40 pixels are reserved so that the number over a narrow sprite does not run
        // into the next one: at size 2 a digit takes 8 pixels, which leaves room for five.
        x += std::max(s.image->w, 40) + pad;
        width = std::max(width, x);
        shelf = std::max(shelf, s.image->h);
    }
    const int height = y + shelf + label + pad;

    SDL_Surface* sheet = NewCanvas(width, height, opt.background, true);
    const Uint32 frame = SDL_MapRGBA(sheet->format, 0x2a, 0x3a, 0x66, 255);
    const Uint32 ink = SDL_MapRGBA(sheet->format, 0x9f, 0xb4, 0xe0, 255);
    for (size_t i = 0; i < sprites.size(); ++i) {
        Sprite& s = sprites[i];
        FrameRect(sheet, {s.x - 1, s.y - 1, s.image->w + 2, s.image->h + 2}, frame);
        Blit(s.image, sheet, s.x, s.y);
        // The digits are 10 pixels high in the 14-pixel strip above the sprite, so they stay clear
        // of the frame. The index is the one printed in the legend below.
        DrawNumber(sheet, int(i), s.x, s.y - label, 2, ink);
        if (IsBlank(s.image)) std::fprintf(stderr, "%s: rasterises to nothing\n", s.path.c_str());
        std::printf("%3zu  %4dx%-4d %s%s\n", i, s.declaredW, s.declaredH, s.path.c_str(), s.shrunk ? "  *" : "");
        SDL_FreeSurface(s.image);
    }
    const int rc = IMG_SavePNG(sheet, opt.sheetPath.c_str()) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "%s: %s\n", opt.sheetPath.c_str(), IMG_GetError());
    SDL_FreeSurface(sheet);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) {
        Usage();
        return 2;
    }
    // A failed start of PNG support is only reported; a save that then fails still makes the exit
    // code 1.
    if (IMG_Init(IMG_INIT_PNG) == 0) std::fprintf(stderr, "svgpreview: %s\n", IMG_GetError());
    const int rc = opt.sheetPath.empty() ? SaveSingle(opt) : SaveSheet(opt);
    IMG_Quit();
    return rc;
}
