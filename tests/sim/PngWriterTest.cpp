// The chart's PNG file: a valid signature and chunks, and every pixel stored as given.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/PngWriter.h"
#include "sim/SimChart.h"

namespace {

using df::RgbImage;

uint32_t Big32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The image data behind the zlib header: stored blocks only, so it can be read back directly.
std::vector<uint8_t> StoredData(const std::vector<uint8_t>& png) {
    size_t at = 8;
    std::vector<uint8_t> zlib;
    while (at + 8 <= png.size()) {
        const uint32_t length = Big32(png, at);
        const std::string type(png.begin() + long(at + 4), png.begin() + long(at + 8));
        if (type == "IDAT") zlib.insert(zlib.end(), png.begin() + long(at + 8), png.begin() + long(at + 8 + length));
        at += 12 + length;
    }
    std::vector<uint8_t> data;
    size_t p = 2;  // zlib header
    bool last = false;
    while (!last && p + 5 <= zlib.size()) {
        last = zlib[p] & 1;
        const size_t n = zlib[p + 1] | size_t(zlib[p + 2]) << 8;
        EXPECT_EQ(n ^ 0xffff, size_t(zlib[p + 3] | zlib[p + 4] << 8)) << "the length's complement";
        data.insert(data.end(), zlib.begin() + long(p + 5), zlib.begin() + long(p + 5 + n));
        p += 5 + n;
    }
    EXPECT_TRUE(last);
    return data;
}

TEST(PngWriter, WritesSignatureHeaderAndEnd) {
    RgbImage image(3, 2, 0x102030);
    const std::vector<uint8_t> png = df::PngWriter::Encode(image);
    const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ASSERT_GT(png.size(), 33u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(Big32(png, 16), 3u);
    EXPECT_EQ(Big32(png, 20), 2u);
    EXPECT_EQ(png[24], 8) << "bits per channel";
    EXPECT_EQ(png[25], 2) << "RGB";
    // The end chunk never changes: no data, and its check value is fixed.
    const std::vector<uint8_t> end{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
    EXPECT_TRUE(std::equal(end.begin(), end.end(), png.end() - 12));
}

TEST(PngWriter, StoresEveryRowUnfiltered) {
    RgbImage image(2, 2, 0x000000);
    image.Set(0, 0, 0xff0000);
    image.Set(1, 1, 0x00ff00);
    image.Set(5, 5, 0xffffff);  // outside: ignored
    const std::vector<uint8_t> expected{0, 0xff, 0, 0, 0, 0, 0,   // filter byte, then red, black
                                        0, 0, 0, 0, 0, 0xff, 0};  // black, green
    EXPECT_EQ(StoredData(df::PngWriter::Encode(image)), expected);
}

TEST(PngWriter, SplitsLargePicturesIntoSeveralBlocks) {
    RgbImage image(300, 100, 0x4fe3ff);  // 90,100 bytes of rows: two stored blocks
    image.FillRect(-10, 50, 400, 60, 0xffd45a);
    const std::vector<uint8_t> data = StoredData(df::PngWriter::Encode(image));
    ASSERT_EQ(data.size(), size_t(100 * (1 + 300 * 3)));
    const size_t row55 = 55 * (1 + 300 * 3);
    EXPECT_EQ(data[row55], 0);
    EXPECT_EQ(data[row55 + 1], 0xff);
    EXPECT_EQ(data[row55 + 2], 0xd4);
    EXPECT_EQ(data[row55 + 3], 0x5a);
    EXPECT_EQ(data[1], 0x4f);
}

TEST(SimChart, DrawsABarPerRunEvenWithNoRuns) {
    EXPECT_GT(df::DrawSimChart({}).width, 0);
    std::vector<df::SimRunRecord> runs(3);
    for (int i = 0; i < 3; ++i) {
        runs[size_t(i)].diamondsDelivered = 10 * i;
        runs[size_t(i)].wavesReached = 5 + i;
    }
    const RgbImage chart = df::DrawSimChart(runs);
    const RgbImage empty = df::DrawSimChart({});
    EXPECT_NE(chart.pixels, empty.pixels) << "the bars show";
}

}  // namespace
