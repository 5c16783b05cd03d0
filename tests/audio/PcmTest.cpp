// PCM buffers: levels, the mixer's stereo format, the WAV image, normalising and the soft limiter.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/Pcm.h"

namespace df {
namespace {

// Feeds small hand-made buffers to the Pcm functions and compares the results with values worked
// out by hand. The conversions return new data, while Normalise and SoftLimit change the buffer in
// place, so those tests build a named Pcm and look at it afterwards. No state passes from one test
// to another.
Pcm Make(std::vector<float> samples, int rate = 44100) { return Pcm{rate, std::move(samples)}; }

TEST(Pcm, StereoInt16CopiesEachSampleToBothChannelsAtFullScale) {
    // 0.5 * 32767 is 16383.5 and must round to 16384, not be cut to 16383. 1.5 and -2.0 must clamp
    // to full scale; negative full scale is -32767, not -32768.
    const auto out = ToStereoInt16(Make({0.0f, 1.0f, -1.0f, 0.5f, 1.5f, -2.0f}));
    const std::vector<std::int16_t> expected{0, 0, 32767, 32767, -32767, -32767, 16384, 16384,
                                             32767, 32767, -32767, -32767};
    EXPECT_EQ(out, expected);
}

TEST(Pcm, WavImageDescribesMono16BitAtTheBufferRate) {
    const auto wav = EncodeWav(Make({0.0f, 1.0f, -1.0f}, 22050));
    // A 44-byte header, then three samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 6u);
    const auto u32 = [&](std::size_t at) { std::uint32_t v; std::memcpy(&v, &wav[at], 4); return v; };
    const auto u16 = [&](std::size_t at) { std::uint16_t v; std::memcpy(&v, &wav[at], 2); return v; };
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(std::memcmp(&wav[8], "WAVEfmt ", 8), 0);
    EXPECT_EQ(u16(22), 1u);       // channels
    EXPECT_EQ(u32(24), 22050u);   // sample rate
    EXPECT_EQ(u16(34), 16u);      // bits
    EXPECT_EQ(std::memcmp(&wav[36], "data", 4), 0);
    EXPECT_EQ(u32(40), 6u);
    // Sample 1 starts at 44 + 2 = 46, and its 1.0 is stored as 32767.
    EXPECT_EQ(std::int16_t(u16(46)), 32767);
}

TEST(Pcm, LevelsOfKnownBuffers) {
    EXPECT_EQ(PeakLevel(Make({0.1f, -0.8f, 0.3f})), 0.8f);
    EXPECT_FLOAT_EQ(RmsLevel(Make({0.5f, -0.5f, 0.5f, -0.5f})), 0.5f);
    EXPECT_EQ(RmsLevel(Make({})), 0.0f);
    EXPECT_FLOAT_EQ(Make(std::vector<float>(22050), 44100).DurationSeconds(), 0.5f);
}

TEST(Pcm, NormaliseScalesToThePeakAndLeavesSilenceAlone) {
    Pcm pcm = Make({0.1f, -0.2f, 0.05f});
    // The peak is 0.2, so the gain is 0.8 / 0.2 = 4 and the first sample goes from 0.1 to 0.4.
    Normalise(pcm, 0.8f);
    EXPECT_FLOAT_EQ(PeakLevel(pcm), 0.8f);
    EXPECT_FLOAT_EQ(pcm.samples[0], 0.4f);
    Pcm silent = Make({0.0f, 0.0f});
    Normalise(silent, 1.0f);
    EXPECT_EQ(silent.samples, (std::vector<float>{0.0f, 0.0f}));
}

TEST(Pcm, SoftLimitRoundsOffOnlyAboveTheKneeAndKeepsOrder) {
    Pcm pcm = Make({0.3f, -0.6f, 0.8f, 0.9f, 1.0f, -1.0f});
    // Samples at or below 0.7 in magnitude must come back bit for bit, hence the exact
    // comparisons.
    SoftLimit(pcm, 0.7f);
    EXPECT_EQ(pcm.samples[0], 0.3f);
    EXPECT_EQ(pcm.samples[1], -0.6f);
    EXPECT_LT(pcm.samples[2], 0.8f);
    EXPECT_LT(pcm.samples[2], pcm.samples[3]);
    EXPECT_LT(pcm.samples[3], pcm.samples[4]);
    EXPECT_LT(pcm.samples[4], 1.0f);
    EXPECT_EQ(pcm.samples[5], -pcm.samples[4]);
}

}  // namespace
}  // namespace df
