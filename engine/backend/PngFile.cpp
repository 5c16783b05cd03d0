/*
 * Writes a block of 8-bit RGB rows to a PNG file through libpng, or does nothing and returns false
 * in the browser build.
 */
#include "engine/backend/PngFile.h"

#ifndef __EMSCRIPTEN__
#include <png.h>
#endif

#include <cstdio>

namespace df {

bool WritePngRgb(const std::string& file, int width, int height, const uint8_t* rows, int pitch) {
#ifdef __EMSCRIPTEN__
    // The browser build takes no screenshots and has no libpng.
    (void)file, (void)width, (void)height, (void)rows, (void)pitch;
    return false;
#else
    if (width <= 0 || height <= 0 || !rows) return false;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Set to true only after the last libpng call, so no jump can follow the change and the value
    // is well defined after setjmp returns a second time.
    bool written = false;
    // libpng reports errors by jumping back here; nothing with a destructor lives in between.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, out);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_write_info(png, info);
        // The offset is widened before multiplying, so a large image does not overflow int.
        for (int y = 0; y < height; ++y) png_write_row(png, rows + std::ptrdiff_t(y) * pitch);
        png_write_end(png, info);
        written = true;
    }
    // Reached on success and on error alike; it also copes with null pointers when creation
    // failed.
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may show only here. The call stands first so
    // that the file is closed even when writing failed.
    written = std::fclose(out) == 0 && written;
    return written;
#endif
}

}  // namespace df
