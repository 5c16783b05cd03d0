// The clip synthesiser: pitch, sweeps, filters, envelope edges, loops and repeatability.
#include <gtest/gtest.h>

#include "engine/audio/Dsp.h"
#include "engine/audio/Synth.h"
#include "tests/audio/AudioMeasures.h"

namespace df {
namespace {

using test::CrossingsPerSecond;
using test::Seconds;

// Renders presets and measures the samples, since the exact waveform is not fixed by these tests.
// Most tests start from this tone and change only the fields under study. With its 0.01 s attack,
// 0.5 s sustain and 0.01 s decay a one-shot lasts 0.52 s, so a window from 0.05 to 0.45 s lies
// wholly inside the sustain. Changing these times means checking the windows used below.
SynthPreset Tone(Wave wave, float hz) {
    SynthPreset p;
    p.wave = wave;
    p.baseFrequency = hz;
    p.attack = 0.01f;
    p.sustain = 0.5f;
    p.decay = 0.01f;
    return p;
}

TEST(Synth, EveryWaveSoundsAtItsPitchWithinRangeAndCentred) {
    // Noise is left out because it has no steady pitch to count.
    for (Wave wave : {Wave::square, Wave::saw, Wave::sine, Wave::triangle}) {
        SCOPED_TRACE(int(wave));
        SynthPreset p = Tone(wave, 440.0f);
        p.duty = 0.2f;  // a narrow pulse is the easiest wave to leave off-centre
        const Pcm pcm = RenderPreset(p);
        const auto body = Seconds(pcm, 0.05f, 0.45f);
        // A wave crosses zero twice in each cycle, so 440 Hz gives 880 crossings a second. The
        // tolerance of 15 is six crossings over the 0.4 s window.
        EXPECT_NEAR(CrossingsPerSecond(pcm, body), 880.0f, 15.0f);
        EXPECT_NEAR(test::Mean(pcm, body), 0.0f, 0.02f);
        EXPECT_NEAR(PeakLevel(pcm), p.volume, 1e-4f);
    }
}

TEST(Synth, LengthFollowsTheEnvelopeAndTheSampleRate) {
    SynthPreset p = Tone(Wave::sine, 300.0f);
    p.attack = 0.1f;
    p.sustain = 0.2f;
    p.decay = 0.3f;
    // 0.1 + 0.2 + 0.3 = 0.6 s. Halving the rate below must halve the number of samples, not the
    // duration.
    EXPECT_NEAR(RenderPreset(p, 44100).DurationSeconds(), 0.6f, 0.001f);
    const Pcm half = RenderPreset(p, 22050);
    EXPECT_EQ(half.sampleRate, 22050);
    EXPECT_NEAR(half.DurationSeconds(), 0.6f, 0.001f);
}

TEST(Synth, PitchSlidesJumpsAndRepeats) {
    SynthPreset up = Tone(Wave::sine, 200.0f);
    up.frequencySlide = 2.0f;  // two octaves over the first second
    up.sustain = 1.0f;
    const Pcm rising = RenderPreset(up);
    // The windows are centred on 0.05 s and 0.95 s, where the pitch is about 214 Hz and 746 Hz.
    // That is a ratio of about 3.5, so a factor of 3 leaves some margin.
    EXPECT_GT(CrossingsPerSecond(rising, Seconds(rising, 0.9f, 1.0f)),
              3.0f * CrossingsPerSecond(rising, Seconds(rising, 0.0f, 0.1f)));

    SynthPreset jump = Tone(Wave::sine, 300.0f);
    jump.changeSemitones = 12.0f;
    jump.changeTime = 0.25f;
    const Pcm jumped = RenderPreset(jump);
    // Twelve semitones are one octave, so 300 Hz becomes 600 Hz and the crossings go from 600 to
    // 1200. The windows leave out the moment of the jump at 0.25 s.
    EXPECT_NEAR(CrossingsPerSecond(jumped, Seconds(jumped, 0.05f, 0.24f)), 600.0f, 20.0f);
    EXPECT_NEAR(CrossingsPerSecond(jumped, Seconds(jumped, 0.27f, 0.5f)), 1200.0f, 20.0f);

    SynthPreset repeated = up;
    repeated.repeat = 0.5f;  // the second half starts again from the base pitch
    const Pcm again = RenderPreset(repeated);
    // Without the restart the pitch at 0.55 s would be about 429 Hz, giving some 857 crossings a
    // second against about 429 in the first window.
    EXPECT_NEAR(CrossingsPerSecond(again, Seconds(again, 0.5f, 0.6f)),
                CrossingsPerSecond(again, Seconds(again, 0.0f, 0.1f)), 20.0f);
}

TEST(Synth, FiltersShapeTheNoise) {
    SynthPreset open = Tone(Wave::noise, 300.0f);  // a new value 9600 times a second
    SynthPreset dark = open;
    dark.lowPass = 400.0f;
    SynthPreset thin = open;
    thin.highPass = 4000.0f;
    // The mean step between samples grows with both loudness and high frequencies. Dividing by the
    // RMS level takes the loudness out, so presets of different levels can be compared.
    const auto brightness = [](const SynthPreset& p) {
        const Pcm pcm = RenderPreset(p);
        const auto body = Seconds(pcm, 0.05f, 0.45f);
        return test::MeanStep(pcm, body) / test::Rms(pcm, body);
    };
    EXPECT_LT(brightness(dark), 0.5f * brightness(open));
    EXPECT_GT(brightness(thin), 1.2f * brightness(open));

    SynthPreset closing = dark;
    closing.lowPass = 8000.0f;
    closing.lowPassSweep = -6.0f;
    const Pcm swept = RenderPreset(closing);
    // The same brightness ratio as above, taken near the end and at the start of one clip: the
    // falling cutoff must at least halve it.
    EXPECT_LT(test::MeanStep(swept, Seconds(swept, 0.4f, 0.5f)) / test::Rms(swept, Seconds(swept, 0.4f, 0.5f)),
              0.5f * test::MeanStep(swept, Seconds(swept, 0.0f, 0.1f)) / test::Rms(swept, Seconds(swept, 0.0f, 0.1f)));
}

TEST(Synth, OneShotsStartAndEndInSilenceEvenWithZeroEdges) {
    for (Wave wave : {Wave::square, Wave::saw, Wave::noise}) {
        SCOPED_TRACE(int(wave));
        SynthPreset p = Tone(wave, 500.0f);
        // With no attack or decay of its own the preset would start and stop at once, which is
        // heard as a click; the renderer must still bring both ends close to zero, even at full
        // volume.
        p.attack = 0.0f;
        p.decay = 0.0f;
        p.volume = 1.0f;
        const Pcm pcm = RenderPreset(p);
        EXPECT_LT(std::abs(pcm.samples.front()), 0.05f);
        EXPECT_LT(std::abs(pcm.samples.back()), 0.01f);
    }
}

TEST(Synth, PunchLiftsTheStartOfTheSustainWithoutAJump) {
    SynthPreset p = Tone(Wave::sine, 430.0f);  // mid-swing when the attack ends, where a jump would show
    p.punch = 1.0f;
    const Pcm pcm = RenderPreset(p);
    // The first window starts as the 0.01 s attack ends; the second stops at 0.5 s, just before
    // the sustain ends at 0.51 s.
    EXPECT_GT(test::Rms(pcm, Seconds(pcm, 0.01f, 0.06f)), 1.5f * test::Rms(pcm, Seconds(pcm, 0.45f, 0.5f)));
    // No sample steps further than the steepest part of the sine itself.
    const float steepest = dsp::kTwoPi * p.baseFrequency / float(pcm.sampleRate) * PeakLevel(pcm);
    // At 44100 samples a second the bound is about 0.061 of the peak per step. The extra tenth
    // leaves room for the envelope's own movement.
    for (std::size_t i = 1; i < pcm.samples.size(); ++i)
        ASSERT_LT(std::abs(pcm.samples[i] - pcm.samples[i - 1]), 1.1f * steepest) << "at sample " << i;
}

TEST(Synth, LoopsJoinTheirEndToTheirStartAtFullLevel) {
    for (Wave wave : {Wave::saw, Wave::noise}) {
        SCOPED_TRACE(int(wave));
        SynthPreset p = Tone(wave, 70.0f);
        p.loop = true;
        p.sustain = 1.0f;
        p.lowPass = 600.0f;
        p.vibratoDepth = 0.2f;
        p.vibratoSpeed = 3.0f;
        const Pcm pcm = RenderPreset(p);
        // A loop lasts as long as its sustain. Attack and decay would add 0.02 s, far more than
        // the tolerance.
        EXPECT_NEAR(pcm.DurationSeconds(), 1.0f, 0.001f);
        // A wave's own sharp edges are rare but legal, so the seam is held only to the sharpest of them.
        EXPECT_LE(test::SeamStray(pcm), test::StrayQuantile(pcm, 1.0f));
        // No dip where the crossfade sits: the head is as loud as the rest.
        EXPECT_GT(test::Rms(pcm, Seconds(pcm, 0.0f, 0.1f)), 0.7f * test::Rms(pcm, Seconds(pcm, 0.3f, 0.9f)));
    }
}

TEST(Synth, SamePresetSameSamplesAndTheSeedPicksTheNoise) {
    SynthPreset p = Tone(Wave::noise, 800.0f);
    p.noiseMix = 0.5f;
    // Two separate renders must match exactly, so no random state may carry over from one call to
    // the next.
    EXPECT_EQ(RenderPreset(p).samples, RenderPreset(p).samples);
    SynthPreset other = p;
    other.seed = p.seed + 1;
    EXPECT_NE(RenderPreset(p).samples, RenderPreset(other).samples);
}

TEST(Synth, SilentAndExtremePresetsStayInRange) {
    SynthPreset silent = Tone(Wave::square, 440.0f);
    silent.volume = 0.0f;
    const Pcm quiet = RenderPreset(silent);
    // Zero volume still gives a clip of samples, each exactly zero, rather than an empty buffer.
    EXPECT_FALSE(quiet.samples.empty());
    EXPECT_EQ(PeakLevel(quiet), 0.0f);

    SynthPreset wild = Tone(Wave::saw, 20000.0f);
    wild.frequencySlide = 20.0f;
    wild.deltaSlide = 100.0f;
    wild.vibratoDepth = 12.0f;
    wild.vibratoSpeed = 200.0f;
    wild.dutySweep = 10.0f;
    wild.punch = 1.0f;
    wild.lowPass = 20.0f;
    wild.lowPassSweep = 20.0f;
    wild.highPass = 20000.0f;
    wild.volume = 1.0f;
    // A rate of 0 must also give a usable buffer. At 8000 the base pitch of 20000 Hz is far above
    // half the sample rate.
    for (int rate : {0, 8000, 44100}) {
        const Pcm loud = RenderPreset(wild, rate);
        ASSERT_FALSE(loud.samples.empty());
        // Checked sample by sample before the peak, because comparisons with NaN are false and a
        // maximum can miss one.
        for (float s : loud.samples) ASSERT_TRUE(std::isfinite(s));
        EXPECT_LE(PeakLevel(loud), 1.0f);
    }
}

}  // namespace
}  // namespace df
