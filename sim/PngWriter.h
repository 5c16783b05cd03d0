// Writes an RGB picture as a PNG file: no compression (stored deflate blocks), so no library.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace df {

struct RgbImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // rows top to bottom, 3 bytes a pixel

    RgbImage(int w, int h, uint32_t rgb);
    void Set(int x, int y, uint32_t rgb);  // outside the picture: ignored
    void FillRect(int x0, int y0, int x1, int y1, uint32_t rgb);  // x1 and y1 excluded
};

namespace PngWriter {
std::vector<uint8_t> Encode(const RgbImage& image);
// False, with a log line, when the file cannot be written.
bool Write(const std::string& file, const RgbImage& image);
}  // namespace PngWriter

}  // namespace df
