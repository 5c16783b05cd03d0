/*
 * Holds an RGB picture in memory and turns it into PNG bytes. Encode puts a filter byte before
 * each pixel row, wraps the rows in a zlib stream of uncompressed blocks and frames everything as
 * chunks with checksums. Write sends the result of Encode to a file.
 */
#include "sim/PngWriter.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/platform/Log.h"

namespace df {
namespace {

// The length field of a stored deflate block has 16 bits, so longer data must be split.
constexpr size_t kStoredBlockMax = 65535;

// The table holds the remainder for each byte value and is built once, on first use. The value is
// inverted on entry and on return, so passing an earlier result as crc carries the checksum on
// over further data.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// Reducing by 65521 after every byte keeps both sums below 16 bits, so they fit the two halves of
// the result. For the single byte 1, a and b both become 2, giving 0x00020002.
uint32_t Adler32(const std::vector<uint8_t>& data) {
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The length counts the body alone, while the checksum covers type and body, hence the start mark
// taken after the length. Only four characters of type are copied; the fifth is the string's
// terminating zero.
void Chunk(std::vector<uint8_t>& out, const char type[5], const std::vector<uint8_t>& body) {
    PutBig32(out, uint32_t(body.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored blocks.
std::vector<uint8_t> Zlib(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out{0x78, 0x01};
    size_t at = 0;
    // 70000 bytes become a block of 65535 marked 0 and one of 4465 marked 1 as the last. Testing
    // at the end gives empty input one final block too, which a deflate stream needs.
    do {
        const size_t n = std::min(kStoredBlockMax, raw.size() - at);
        const bool last = at + n == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(uint8_t(n));
        out.push_back(uint8_t(n >> 8));
        // The length is repeated with its bits inverted, low byte first like the length itself; a
        // decoder checks one against the other.
        out.push_back(uint8_t(~n));
        out.push_back(uint8_t(~n >> 8));
        out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        at += n;
    } while (at < raw.size());
    PutBig32(out, Adler32(raw));
    return out;
}

}  // namespace

// Sizes below 1 are raised to 1, so pixels is never empty and a PNG header never gets a zero
// dimension.
RgbImage::RgbImage(int w, int h, uint32_t rgb) : width(std::max(w, 1)), height(std::max(h, 1)) {
    pixels.resize(size_t(width) * size_t(height) * 3);
    FillRect(0, 0, width, height, rgb);
}

void RgbImage::Set(int x, int y, uint32_t rgb) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 3];
    p[0] = uint8_t(rgb >> 16);
    p[1] = uint8_t(rgb >> 8);
    p[2] = uint8_t(rgb);
}

void RgbImage::FillRect(int x0, int y0, int x1, int y1, uint32_t rgb) {
    // Clipping the loops first keeps a rectangle far outside the picture from costing a walk over
    // its whole area.
    for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) Set(x, y, rgb);
}

namespace PngWriter {

std::vector<uint8_t> Encode(const RgbImage& image) {
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutBig32(header, uint32_t(image.width));
    PutBig32(header, uint32_t(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
    Chunk(out, "IHDR", header);
    const size_t row = size_t(image.width) * 3;
    std::vector<uint8_t> raw;
    // Each row takes one byte more than its pixels, for the filter type: a picture 10 wide needs
    // 31 bytes a row.
    raw.reserve((row + 1) * size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter
        const auto begin = image.pixels.begin() + long(size_t(y) * row);
        raw.insert(raw.end(), begin, begin + long(row));
    }
    Chunk(out, "IDAT", Zlib(raw));
    Chunk(out, "IEND", {});
    return out;
}

bool Write(const std::string& file, const RgbImage& image) {
    const std::vector<uint8_t> bytes = Encode(image);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        LogWarningf("sim: cannot write the chart \"{}\"", file);
        return false;
    }
    return true;
}

}  // namespace PngWriter
}  // namespace df
