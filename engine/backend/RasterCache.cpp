/*
 * Keeps rasterised art in a folder on disk, one file per SVG content and requested size. Load and
 * Store derive the same file name from a hash of the SVG's bytes, so changed art simply misses and
 * its old file waits to be trimmed. Each file is a small header followed by tightly packed 4-byte
 * pixels. Store trims the folder after each file it has written, and failures on either side only
 * mean that the art is not cached.
 */
#include "engine/backend/RasterCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

namespace df::RasterCache {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'D', 'F', 'R', 'A', 'S', 'T', 'R', '1'};
// 256 MiB, counted over all regular files in the folder.
constexpr uintmax_t kBudgetBytes = uintmax_t(256) << 20;

// Written to disk as it lies in memory, 20 bytes in the machine's own byte order. Changing a field
// changes the file format, so kMagic has to change with it or old files would be misread.
struct Header {
    char magic[8];
    uint32_t format, width, height;
};

fs::path Folder() {
#ifdef __EMSCRIPTEN__
    return {};  // the browser's files live in memory: a cache there would only take more of it
#else
    // Only absolute paths are accepted; a relative one would put the cache wherever the game was
    // started. An empty result turns the cache off.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "deepfield/art";
    if (const char* home = std::getenv("HOME"); home && *home == '/') return fs::path(home) / ".cache/deepfield/art";
    return {};
#endif
}

// 64-bit FNV-1a rather than std::hash, whose values need not stay the same from one run to the
// next. The loop reads unsigned bytes, so those above 127 are not sign-extended.
uint64_t Fnv1a(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

fs::path FileFor(const fs::path& folder, const std::string& svg, int width, int height) {
    return folder / fmt::format("{:016x}-{}x{}.raster", Fnv1a(svg), width, height);
}

// Oldest first, until the folder fits its budget.
void Trim(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::directory_entry> files;
    uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) {
            files.push_back(entry);
            total += entry.file_size(error);
        }
    if (total <= kBudgetBytes) return;
    // Ordered by write time, which Load does not renew: the art stored longest ago goes first,
    // however often it is used. With files of 100 MiB each, three make 300, and removing one is
    // enough.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        std::error_code e;
        return a.last_write_time(e) < b.last_write_time(e);
    });
    for (const auto& file : files) {
        if (total <= kBudgetBytes) break;
        // The minimum keeps the unsigned total from wrapping below zero if a size cannot be read
        // or has grown.
        total -= std::min(total, file.file_size(error));
        fs::remove(file.path(), error);
    }
}

}  // namespace

SDL_Surface* Load(const std::string& svg, int width, int height) {
    // 256 x 256 is just large enough to be looked up; 255 x 256 is not. Store uses the same test.
    if (width * height < kSmallestCachedPixels) return nullptr;
    const fs::path folder = Folder();
    if (folder.empty()) return nullptr;
    std::ifstream in(FileFor(folder, svg, width, height), std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || !std::equal(kMagic, kMagic + 8, header.magic) ||
        header.width != uint32_t(width) || header.height != uint32_t(height))
        return nullptr;
    // The returned surface belongs to the caller, who frees it.
    SDL_Surface* raster = SDL_CreateRGBSurfaceWithFormat(0, int(header.width), int(header.height), 32, header.format);
    if (!raster) return nullptr;
    if (raster->format->BytesPerPixel != 4) {  // a damaged file naming another pixel format
        SDL_FreeSurface(raster);
        return nullptr;
    }
    const size_t row = size_t(header.width) * 4;
    bool read = true;
    // Read row by row because SDL may pad a surface's rows, while the file holds none of that
    // padding.
    for (int y = 0; y < raster->h && read; ++y)
        read = bool(in.read(static_cast<char*>(raster->pixels) + std::ptrdiff_t(y) * raster->pitch, std::streamsize(row)));
    if (read) return raster;
    SDL_FreeSurface(raster);
    return nullptr;
}

void Store(const std::string& svg, int width, int height, SDL_Surface* raster) {
    if (!raster || width * height < kSmallestCachedPixels || raster->format->BytesPerPixel != 4) return;
    const fs::path folder = Folder();
    std::error_code error;
    if (folder.empty()) return;
    fs::create_directories(folder, error);
    if (error) return;
    const fs::path file = FileFor(folder, svg, width, height);
    // Written aside and renamed, so a reader never sees half a file.
    const fs::path part = file.string() + fmt::format(".{}.part", ::getpid());
    {
        std::ofstream out(part, std::ios::binary);
        Header header{};
        std::copy(kMagic, kMagic + 8, header.magic);
        header.format = raster->format->format;
        header.width = uint32_t(raster->w);
        header.height = uint32_t(raster->h);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (int y = 0; y < raster->h; ++y)
            out.write(static_cast<const char*>(raster->pixels) + std::ptrdiff_t(y) * raster->pitch,
                      std::streamsize(size_t(raster->w) * 4));
        if (!out) {
            out.close();
            fs::remove(part, error);
            return;
        }
    }
    // The stream's block has ended, so the file is closed before it takes its final name,
    // replacing any earlier one.
    fs::rename(part, file, error);
    if (error) fs::remove(part, error);
    Trim(folder);
}

}  // namespace df::RasterCache
