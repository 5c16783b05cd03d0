// The chart's PNG file: a valid signature and chunks, and every pixel stored as given; what the chart shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/PngWriter.h"
#include "sim/SimChart.h"

namespace {

using df::RgbImage;

// Reads four bytes, highest first, as PNG stores its numbers. The casts come before the shifts
// because a byte would otherwise widen to a signed int, and shifting by 24 could reach its sign
// bit. The caller makes sure that four bytes are there.
uint32_t Big32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The image data behind the zlib header: stored blocks only, so it can be read back directly.
std::vector<uint8_t> StoredData(const std::vector<uint8_t>& png) {
    // The chunks start after the 8-byte signature.
    size_t at = 8;
    std::vector<uint8_t> zlib;
    while (at + 8 <= png.size()) {
        const uint32_t length = Big32(png, at);
        const std::string type(png.begin() + long(at + 4), png.begin() + long(at + 8));
        // The payloads of all IDAT chunks form one zlib stream, so they are joined before any
        // block is read; a block may run across chunks.
        if (type == "IDAT") zlib.insert(zlib.end(), png.begin() + long(at + 8), png.begin() + long(at + 8 + length));
        // Length, type and check value take 4 bytes each around the payload.
        at += 12 + length;
    }
    std::vector<uint8_t> data;
    size_t p = 2;  // zlib header
    bool last = false;
    // A stored block has 5 bytes ahead of its data: one for the flags, two for the length and two
    // for its complement, both low byte first. A length of 5 comes with the complement 0xfffa.
    while (!last && p + 5 <= zlib.size()) {
        // The lowest bit marks the final block.
        last = zlib[p] & 1;
        const size_t n = zlib[p + 1] | size_t(zlib[p + 2]) << 8;
        EXPECT_EQ(n ^ 0xffff, size_t(zlib[p + 3] | zlib[p + 4] << 8)) << "the length's complement";
        data.insert(data.end(), zlib.begin() + long(p + 5), zlib.begin() + long(p + 5 + n));
        p += 5 + n;
    }
    // Tells a stream that ended with its final block from one that simply ran out of bytes.
    EXPECT_TRUE(last);
    return data;
}

TEST(PngWriter, WritesSignatureHeaderAndEnd) {
    RgbImage image(3, 2, 0x102030);
    const std::vector<uint8_t> png = df::PngWriter::Encode(image);
    const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature takes 8 bytes and the IHDR chunk 25 (13 of data and 12 around it), so the
    // fixed offsets read below exist.
    ASSERT_GT(png.size(), 33u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    // Width follows the signature, the chunk length and the type: 8 + 4 + 4 = 16.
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
    // Each row is a filter byte and two pixels of three bytes, 7 in all, so the whole picture is
    // 14.
    const std::vector<uint8_t> expected{0, 0xff, 0, 0, 0, 0, 0,   // filter byte, then red, black
                                        0, 0, 0, 0, 0, 0xff, 0};  // black, green
    EXPECT_EQ(StoredData(df::PngWriter::Encode(image)), expected);
}

TEST(PngWriter, SplitsLargePicturesIntoSeveralBlocks) {
    // A stored block's length has 16 bits and ends at 65,535, so 100 rows of 901 bytes can't fit
    // in one.
    RgbImage image(300, 100, 0x4fe3ff);  // 90,100 bytes of rows: two stored blocks
    // The rectangle sticks out on the left, right and bottom, so it must be clipped; rows 50 to 99
    // are filled across the full width.
    image.FillRect(-10, 50, 400, 60, 0xffd45a);
    const std::vector<uint8_t> data = StoredData(df::PngWriter::Encode(image));
    ASSERT_EQ(data.size(), size_t(100 * (1 + 300 * 3)));
    const size_t row55 = 55 * (1 + 300 * 3);
    EXPECT_EQ(data[row55], 0);
    EXPECT_EQ(data[row55 + 1], 0xff);
    EXPECT_EQ(data[row55 + 2], 0xd4);
    EXPECT_EQ(data[row55 + 3], 0x5a);
    // The first pixel of row 0, above the rectangle, keeps the background.
    EXPECT_EQ(data[1], 0x4f);
}

// Packs a pixel as 0xRRGGBB to compare with the chart's colours. The image's own rows have no
// filter byte, unlike those in the file. Nothing checks x and y, so they must lie inside.
uint32_t Pixel(const RgbImage& image, int x, int y) {
    const size_t at = (size_t(y) * size_t(image.width) + size_t(x)) * 3;
    return uint32_t(image.pixels[at]) << 16 | uint32_t(image.pixels[at + 1]) << 8 | image.pixels[at + 2];
}

// The tallest run of `rgb` pixels in any one column: a bar's height.
int TallestBar(const RgbImage& image, uint32_t rgb) {
    int tallest = 0;
    for (int x = 0; x < image.width; ++x) {
        int run = 0;
        for (int y = 0; y < image.height; ++y) {
            // Any other colour restarts the count, so separate marks in one column are not added
            // up.
            run = Pixel(image, x, y) == rgb ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
    }
    return tallest;
}

// Only exact matches count; a blended shade of the colour does not.
bool Shows(const RgbImage& image, uint32_t rgb) { return TallestBar(image, rgb) > 0; }

// Two runs of ten minutes each, one after the other.
df::SimResult TwoRuns(int diamondsA, int diamondsB, int wavesA, int wavesB) {
    df::SimResult result;
    result.runs.resize(2);
    for (int i = 0; i < 2; ++i) {
        df::SimRunRecord& run = result.runs[size_t(i)];
        run.run = i + 1;
        run.startSeconds = 600.0 * i;
        run.gameSeconds = 600;
        run.diamondsDelivered = i == 0 ? diamondsA : diamondsB;
        run.wavesReached = i == 0 ? wavesA : wavesB;
    }
    return result;
}

// With no runs there is neither a total time nor a best wave to scale the axes by, yet a picture
// must still come out.
TEST(SimChart, DrawsAnEmptySimulation) {
    const RgbImage chart = df::DrawSimChart({});
    EXPECT_GT(chart.width, 0);
    EXPECT_FALSE(Shows(chart, df::SimChartColor::setSail));
}

TEST(SimChart, DiamondsOnALogScaleKeepSmallRunsVisible) {
    const RgbImage chart = df::DrawSimChart(TwoRuns(10, 10000, 5, 5));
    const int big = TallestBar(chart, df::SimChartColor::diamonds);
    int small = 0;  // the first run's bar, in the left half
    // The runs last equally long, so a quarter of the width should fall within the first one's
    // bar.
    for (int y = 0; y < chart.height; ++y) small += Pixel(chart, chart.width / 4, y) == df::SimChartColor::diamonds;
    EXPECT_GT(small, 0);
    EXPECT_LT(small, big);
    // On a linear scale the run of 10 would be a thousandth of the run of 10000.
    EXPECT_GT(small * 5, big) << "the small run's bar is more than a fifth of the big one's";
}

TEST(SimChart, TheWaveAxisEndsAtTheBestWave) {
    // The second run is the best in both charts, so its bar is the tallest one measured.
    const int best20 = TallestBar(df::DrawSimChart(TwoRuns(1, 1, 10, 20)), df::SimChartColor::waves);
    const int best40 = TallestBar(df::DrawSimChart(TwoRuns(1, 1, 10, 40)), df::SimChartColor::waves);
    EXPECT_GT(best20, 0);
    EXPECT_EQ(best20, best40) << "the best run fills the panel whatever its wave";
    df::SimResult lost = TwoRuns(1, 1, 10, 20);
    lost.runs[1].end = "baseDestroyed";
    // A lost run changes the bar's colour but not its height.
    EXPECT_EQ(TallestBar(df::DrawSimChart(lost), df::SimChartColor::lost), best20);
}

TEST(SimChart, MarksTheLastTreePurchaseAndSetSail) {
    df::SimResult result = TwoRuns(10, 20, 5, 6);
    EXPECT_FALSE(Shows(df::DrawSimChart(result), df::SimChartColor::lastBuy));
    result.purchases = {{1, "gunDamage", 1, 2, true, 700}, {2, "gunSpeed", 3, 5, false, 900}};
    EXPECT_TRUE(Shows(df::DrawSimChart(result), df::SimChartColor::lastBuy));
    // Purchases alone must not bring up the set-sail mark; the flag and time below do.
    EXPECT_FALSE(Shows(df::DrawSimChart(result), df::SimChartColor::setSail));
    result.purchases.push_back({2, "baseSetSail", 1, 10000, true, 1200});
    result.setSail = true;
    // 1200 seconds is just where the second run ends, so the mark must still show at the very end
    // of the time axis.
    result.setSailSeconds = 1200;
    EXPECT_TRUE(Shows(df::DrawSimChart(result), df::SimChartColor::setSail));
}

}  // namespace
