// Art rasterised once per size is read back from the cache as it was made; a damaged or missing
// file is no raster at all, so the art is simply made again.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/PngFile.h"
#include "engine/backend/RasterCache.h"
#include "tests/backend/BackendFixture.h"

namespace df::test {
namespace {

namespace fs = std::filesystem;

// Stores generated rasters in a throwaway cache folder and loads them back, both untouched and
// after their files have been damaged on disk. The fixture points the cache at that folder through
// an environment variable and deletes it afterwards, so the tests start with nothing stored.
// Pattern makes a surface whose pixels all differ and Same compares two surfaces by visible
// content, so a shifted or mixed-up row shows. The PNG test at the end needs no fixture and checks
// writer and reader against each other.
struct RasterCacheTest : ::testing::Test {
    // The process id keeps test programs running side by side apart. This member must stay above
    // the cache variable, whose initialiser reads it.
    fs::path folder = fs::temp_directory_path() / ("deepfield-raster-" + std::to_string(getpid()));
    ScopedEnv cache{"XDG_CACHE_HOME", folder.string()};
    ~RasterCacheTest() override { fs::remove_all(folder); }

    // A raster with a different colour in every pixel.
    static SDL_Surface* Pattern(int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // The pitch is in bytes, so it is divided by 4 to step in pixels. Row and column occupy
        // separate bits while the width stays below 4096: y = 2, x = 3 gives 0xff002003.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = 0xff000000u | Uint32(y << 12) | Uint32(x);
        return s;
    }
    // Null on either side counts as different. Rows are compared one by one over width times 4
    // bytes, which leaves out row padding and holds only for 32-bit formats.
    static bool Same(SDL_Surface* a, SDL_Surface* b) {
        if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                            size_t(a->w) * 4) != 0)
                return false;
        return true;
    }
};

TEST_F(RasterCacheTest, ARasterComesBackAsItWasStoredForItsArtAndSizeOnly) {
    const std::string svg = "<svg width=\"600\" height=\"500\"/>";
    SDL_Surface* made = Pattern(600, 500);
    EXPECT_EQ(RasterCache::Load(svg, 600, 500), nullptr) << "nothing stored yet";
    RasterCache::Store(svg, 600, 500, made);
    SDL_Surface* read = RasterCache::Load(svg, 600, 500);
    EXPECT_TRUE(Same(made, read));
    EXPECT_EQ(RasterCache::Load(svg, 601, 500), nullptr) << "another size";
    // One added space is enough to make it other art, although the size is the same.
    EXPECT_EQ(RasterCache::Load(svg + " ", 600, 500), nullptr) << "other art";
    SDL_FreeSurface(read);
    SDL_FreeSurface(made);
}

TEST_F(RasterCacheTest, SmallRastersAreNotKeptAndDamagedFilesAreNoRaster) {
    SDL_Surface* small = Pattern(100, 100);
    RasterCache::Store("small", 100, 100, small);
    // Passes when the folder was never made as well as when it is there but empty.
    EXPECT_FALSE(fs::exists(folder / "deepfield/art") && !fs::is_empty(folder / "deepfield/art"));
    SDL_Surface* big = Pattern(512, 512);
    RasterCache::Store("big", 512, 512, big);
    // The pixels alone take 512 * 512 * 4 = 1048576 bytes, so 1000 cannot hold them. The iterator
    // throws if the folder is missing, so the test cannot slip past a cache that made none.
    for (const auto& file : fs::directory_iterator(folder / "deepfield/art")) fs::resize_file(file.path(), 1000);
    EXPECT_EQ(RasterCache::Load("big", 512, 512), nullptr) << "a file cut short";
    for (const auto& file : fs::directory_iterator(folder / "deepfield/art")) std::ofstream(file.path()) << "garbage";
    EXPECT_EQ(RasterCache::Load("big", 512, 512), nullptr) << "a file of something else";
    // Whole files whose header lies: another pixel size would overrun the rows, another size is other art.
    struct Lie { Uint32 format; Uint32 width; const char* what; };
    for (const Lie& lie : {Lie{SDL_PIXELFORMAT_RGB565, 512, "a 16-bit format"}, Lie{SDL_PIXELFORMAT_ARGB8888, 256, "another width"}}) {
        // Stored again in each round, so that the edit starts from a whole raster and not from the
        // damage done before.
        RasterCache::Store("big", 512, 512, big);
        for (const auto& file : fs::directory_iterator(folder / "deepfield/art")) {
            // Opened for reading and writing to keep the contents; an output stream alone would
            // truncate the file. Only bytes 8 to 15 change, four for the format and four for the
            // width.
            std::fstream edit(file.path(), std::ios::in | std::ios::out | std::ios::binary);
            edit.seekp(8);
            edit.write(reinterpret_cast<const char*>(&lie.format), 4);
            edit.write(reinterpret_cast<const char*>(&lie.width), 4);
        }
        EXPECT_EQ(RasterCache::Load("big", 512, 512), nullptr) << lie.what;
    }
    SDL_FreeSurface(small);
    SDL_FreeSurface(big);
}

TEST(PngFile, RowsComeBackAsWrittenAndAFileThatCannotBeMadeIsRefused) {
    const fs::path file = fs::temp_directory_path() / ("deepfield-png-" + std::to_string(getpid()) + ".png");
    const int width = 5, height = 3, pitch = 16;  // rows padded past their 15 bytes
    // The filler is 238 while the largest sample is 2 * 50 + 14 = 114, so a padding byte taken for
    // a pixel would be noticed.
    std::vector<uint8_t> rows(size_t(pitch) * height, 0xee);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x) rows[size_t(y * pitch + x)] = uint8_t(y * 50 + x);
    ASSERT_TRUE(WritePngRgb(file.string(), width, height, rows.data(), pitch));
    const Image image = LoadPng(file.string());
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixel 2 of row 1 must read 56, 57, 58. Alpha is 255 because the file is written with
            // three channels.
            const Pixel p = image.At(x, y);
            EXPECT_EQ((std::vector<int>{p.r, p.g, p.b, p.a}),
                      (std::vector<int>{y * 50 + x * 3, y * 50 + x * 3 + 1, y * 50 + x * 3 + 2, 255}));
        }
    EXPECT_FALSE(WritePngRgb("/no-such-folder/shot.png", width, height, rows.data(), pitch));
    fs::remove(file);
}

}  // namespace
}  // namespace df::test
