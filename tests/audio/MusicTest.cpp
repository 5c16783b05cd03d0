// The background music loop: one seamless pass of the progression, moderate in level, and its description.
#include <gtest/gtest.h>

#include "engine/audio/MusicSpecXml.h"
#include "engine/platform/Log.h"
#include "tests/TestAssets.h"
#include "tests/audio/AudioMeasures.h"

namespace df {
namespace {

using test::Seconds;

// The tests parse a music description, render it and measure the samples, or count the warnings
// that parsing left in the shared log. The log is global, so the fixture empties it before each
// test and any count covers only what that test has done. The shipped loop is rendered on first
// use and then shared read-only, while the edge cases build small descriptions of their own.
int WarningCount() {
    int count = 0;
    for (const LogLine& line : LogBuffer::Lines()) count += line.level == LogLevel::warning;
    return count;
}

class Music : public testing::Test {
protected:
    void SetUp() override { LogBuffer::Clear(); }
};

// Rendering the full loop is the slow part, so the game's loop is made once for the whole suite.
const Pcm& GameLoop() {
    // The static is filled on the first call, whichever test makes it. If the description cannot
    // be read the buffer is empty, which is why tests check for samples before measuring.
    static const Pcm loop = [] {
        const auto description = ParseMusicSpec(ReadTextFile(TestAssetsDir() / "Music" / "bgm.xml"), "bgm");
        return description ? RenderMusicLoop(*description) : Pcm{};
    }();
    return loop;
}

TEST_F(Music, TheGameLoopReadsCleanlyAndLastsOnePassOfItsChords) {
    const auto description = ParseMusicSpec(ReadTextFile(TestAssetsDir() / "Music" / "bgm.xml"), "bgm");
    ASSERT_TRUE(description);
    // Counted before the first GameLoop() call in this test, which may parse the same file again
    // and would add its warnings a second time.
    EXPECT_EQ(WarningCount(), 0);
    // Beats times 60 over the tempo: 2 chords of 4 beats at tempo 120 would last 8 * 60 / 120 = 4
    // seconds.
    const float seconds = float(description->chords.size() * std::size_t(description->beatsPerChord)) * 60.0f / description->tempo;
    EXPECT_NEAR(GameLoop().DurationSeconds(), seconds, 0.001f);
    EXPECT_GE(GameLoop().DurationSeconds(), 16.0f);
}

TEST_F(Music, TheLoopJoinsItsStartWithoutAClick) {
    const Pcm& pcm = GameLoop();
    ASSERT_FALSE(pcm.samples.empty());
    // The bound is the 99% quantile, not the maximum, so the join must be smoother than the
    // sharpest hundredth of the loop's own samples.
    EXPECT_LE(test::SeamStray(pcm), test::StrayQuantile(pcm, 0.99f));
}

// Tails wrap round: the start already carries the end's sound, rather than fading in from silence.
TEST_F(Music, TheLoopSoundsAsIfItHadAlwaysBeenPlaying) {
    const Pcm& pcm = GameLoop();
    const float end = pcm.DurationSeconds();
    const float head = test::Rms(pcm, Seconds(pcm, 0.0f, 0.5f));
    const float tail = test::Rms(pcm, Seconds(pcm, end - 0.5f, end));
    // The two half seconds must be within a factor of two: with a tail of 0.1, the head has to lie
    // between 0.05 and 0.2.
    EXPECT_GT(head, 0.5f * tail);
    EXPECT_LT(head, 2.0f * tail);
}

// The level is limited both overall and second by second, since a good average could hide a long
// gap. The loop over t takes whole seconds only and leaves out a shorter remainder.
TEST_F(Music, TheLoopIsModerateButAudible) {
    const Pcm& pcm = GameLoop();
    EXPECT_LE(PeakLevel(pcm), 0.5f);
    EXPECT_GT(RmsLevel(pcm), 0.03f);
    // Never silent for long: every second of the loop has sound in it.
    for (float t = 0.0f; t + 1.0f <= pcm.DurationSeconds(); t += 1.0f)
        EXPECT_GT(test::Rms(pcm, Seconds(pcm, t, t + 1.0f)), 0.01f) << "at " << t << " s";
}

TEST_F(Music, RenderingIsRepeatableAndFollowsItsDescription) {
    MusicSpec description;
    description.chords = {{0, 4, 7}, {5, 9, 12}};
    description.tempo = 120.0f;
    description.beatsPerChord = 4;
    const Pcm first = RenderMusicLoop(description, 22050);
    EXPECT_EQ(first.samples, RenderMusicLoop(description, 22050).samples);
    EXPECT_NEAR(first.DurationSeconds(), 4.0f, 0.001f);
    // The peak must equal the volume, not merely stay below it, so rendering has to scale the
    // finished mix to that level.
    EXPECT_NEAR(PeakLevel(first), description.volume, 1e-4f);
    // Only the echo changes, so different samples prove that the renderer uses it.
    description.echo = 0.0f;
    EXPECT_NE(first.samples, RenderMusicLoop(description, 22050).samples);
}

TEST_F(Music, DegenerateSpecsGiveSilenceOrSoundButNeverACrash) {
    MusicSpec description;
    description.chords.clear();
    EXPECT_TRUE(RenderMusicLoop(description).samples.empty());
    // One chord without notes is different from no chords at all: it is accepted and has to render
    // as silence.
    description.chords = {{}};
    EXPECT_EQ(PeakLevel(RenderMusicLoop(description, 8000)), 0.0f);

    // The highest notes the description allows, above what the lowest rate can carry.
    description.rootNote = 84;
    // The offsets give notes 84 + 36 = 120 and 84 - 24 = 60. One beat at tempo 300 lasts 0.2
    // seconds, which is less than one sample at rate 1, yet the result must not be empty.
    description.chords = {{36, -24}};
    description.tempo = 300.0f;
    description.beatsPerChord = 1;
    for (int rate : {1, 8000}) {
        const Pcm pcm = RenderMusicLoop(description, rate);
        ASSERT_FALSE(pcm.samples.empty());
        // Each sample is checked because comparisons with NaN are false, so a peak search can pass
        // over one.
        for (float s : pcm.samples) ASSERT_TRUE(std::isfinite(s));
        EXPECT_LE(PeakLevel(pcm), description.volume + 1e-6f);
    }
}

// A chord with one bad note is dropped whole, not trimmed: "0 four 7" leaves nothing behind. The
// valid beatsPerChord and the chords on either side survive their faulty neighbours.
TEST_F(Music, BadValuesAndChordsLogOneLineEachAndKeepDefaults) {
    const auto description = ParseMusicSpec(R"(<music tempo="fast" rootNote="50" beatsPerChord="4" tune="x">
        <chord notes="0 4 7"/>
        <chord notes="0 four 7"/>
        <chord notes="0 99"/>
        <chord notes=""/>
        <note notes="0"/>
        <chord notes="2 5 9"/>
      </music>)");
    ASSERT_TRUE(description);
    EXPECT_EQ(WarningCount(), 6);  // tempo, the unknown attribute and four bad children
    EXPECT_EQ(description->tempo, MusicSpec{}.tempo);
    EXPECT_EQ(description->beatsPerChord, 4);
    const std::vector<std::vector<int>> kept{{0, 4, 7}, {2, 5, 9}};
    EXPECT_EQ(description->chords, kept);
}

// The bad chord accounts for one warning, and the expected total of two leaves one more for ending
// up without any chord.
TEST_F(Music, NoUsableChordKeepsTheDefaultProgression) {
    const auto description = ParseMusicSpec(R"(<music><chord notes="x"/></music>)");
    ASSERT_TRUE(description);
    EXPECT_EQ(description->chords, MusicSpec{}.chords);
    EXPECT_EQ(WarningCount(), 2);
}

TEST_F(Music, TextWithoutMusicGivesNoneAndOneLine) {
    for (const char* text : {"", "<music", "<sound wave=\"sine\"/>"}) {
        SCOPED_TRACE(text);
        // Cleared on every pass, because the fixture does so only once per test and the count is
        // per text. The texts are empty, malformed, and well-formed with another root element.
        LogBuffer::Clear();
        EXPECT_FALSE(ParseMusicSpec(text));
        EXPECT_EQ(WarningCount(), 1);
    }
}

}  // namespace
}  // namespace df
