#include "engine/audio/MusicGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Dsp.h"

namespace df {
namespace {

constexpr int kTableSize = 2048;
constexpr float kPadDetuneCents = 7.0f;
constexpr float kPadAttackSeconds = 1.6f;
constexpr float kPadReleaseSeconds = 2.5f;
constexpr float kBassAttackSeconds = 0.8f;
constexpr float kBassReleaseSeconds = 1.5f;
constexpr float kBellDecaySeconds = 0.35f;   // time constant of the arpeggio's ring
constexpr float kBellLengthSeconds = 1.6f;
constexpr float kBellAttackSeconds = 0.006f;
constexpr float kEchoDelayBeats = 0.75f;
constexpr int kEchoPasses = 3;               // enough for the wrapped-round feedback to settle
constexpr float kLimiterKnee = 0.8f;
constexpr int kArpStepsPerBeat = 2;
constexpr int kArpAbovePad = 24;             // semitones: high enough to sparkle over the pads
constexpr float kMaxPhaseStep = 0.5f;        // notes above half the sample rate cannot sound anyway

float NoteHz(int midiNote) { return 440.0f * std::exp2(float(midiNote - 69) / 12.0f); }

// One period of a sum of harmonics, read with linear interpolation: soft timbres with no aliasing.
class Wavetable {
public:
    explicit Wavetable(std::initializer_list<float> harmonics) : table(kTableSize + 1) {
        for (int i = 0; i <= kTableSize; ++i) {
            float v = 0.0f;
            int n = 1;
            for (float amplitude : harmonics) v += amplitude * std::sin(dsp::kTwoPi * float(n++) * float(i) / kTableSize);
            table[std::size_t(i)] = v;
        }
    }
    float At(float phase) const {
        const float x = phase * kTableSize;
        const int i = int(x);
        return table[std::size_t(i)] + (table[std::size_t(i) + 1] - table[std::size_t(i)]) * (x - float(i));
    }

private:
    std::vector<float> table;
};

// Writes one note into the loop from its start on; a tail that runs past the end lands at the beginning.
class LoopWriter {
public:
    LoopWriter(std::vector<float>& loop, std::size_t start) : loop(loop), at(start % loop.size()) {}
    void Add(float value) {
        loop[at] += value;
        if (++at == loop.size()) at = 0;
    }

private:
    std::vector<float>& loop;
    std::size_t at;
};

struct Note {
    std::size_t start;
    float seconds;      // held length, before the release
    float hz;
    float level;
};

// Smooth rise, hold, then a smooth fall: pads and bass swell in rather than start.
struct Swell {
    float held, perAttack, perRelease;  // rates as 1 / seconds: this runs for every sample of every pad note

    static float Smooth(float x) { return x * x * (3.0f - 2.0f * x); }
    float At(float t) const {
        const float rise = t * perAttack < 1.0f ? Smooth(t * perAttack) : 1.0f;
        return t <= held ? rise : rise * Smooth(std::max(0.0f, 1.0f - (t - held) * perRelease));
    }
};

void AddSwell(std::vector<float>& loop, const Wavetable& wave, const Note& note, float detuneCents, float attack,
              float release, int rate) {
    const float step = std::min(note.hz * std::exp2(detuneCents / 1200.0f) / float(rate), kMaxPhaseStep);
    const auto count = std::size_t((note.seconds + release) * float(rate));
    const Swell swell{note.seconds, 1.0f / attack, 1.0f / release};
    const float perSample = 1.0f / float(rate);
    float phase = 0.0f;
    LoopWriter out(loop, note.start);
    for (std::size_t i = 0; i < count; ++i) {
        out.Add(wave.At(phase) * note.level * swell.At(float(i) * perSample));
        phase += step;
        if (phase >= 1.0f) phase -= 1.0f;
    }
}

void AddBell(std::vector<float>& loop, const Wavetable& wave, const Note& note, int rate) {
    const float step = std::min(note.hz / float(rate), kMaxPhaseStep);
    const auto count = std::size_t(kBellLengthSeconds * float(rate));
    const float perSample = 1.0f / float(rate);
    const float ringFall = std::exp(-perSample / kBellDecaySeconds);  // the exponential ring, one sample's worth
    float ring = note.level;
    float phase = 0.0f;
    LoopWriter out(loop, note.start);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = float(i) * perSample;
        const float fadeOut = 1.0f - float(i) / float(count);  // reaches exactly zero before the note is cut
        out.Add(wave.At(phase) * ring * std::min(t / kBellAttackSeconds, 1.0f) * fadeOut);
        ring *= ringFall;
        phase += step;
        if (phase >= 1.0f) phase -= 1.0f;
    }
}

// Up and down through the chord two octaves above the pad, leaning on each beat.
void AddArpeggio(std::vector<float>& loop, const MusicSpec& description, const std::vector<int>& chord, std::size_t chordStart,
                 float beatSeconds, int rate) {
    static const Wavetable bell{1.0f, 0.0f, 0.12f, 0.0f, 0.04f};
    std::vector<int> order(chord.begin(), chord.end());
    std::sort(order.begin(), order.end());
    for (std::size_t k = order.size() - 1; k-- > 1;) order.push_back(order[k]);  // a b c d -> a b c d c b
    const int steps = description.beatsPerChord * kArpStepsPerBeat;
    const float stepSeconds = beatSeconds / kArpStepsPerBeat;
    for (int s = 0; s < steps; ++s) {
        const float accent = s % kArpStepsPerBeat == 0 ? 1.0f : 0.6f;
        const int pitch = description.rootNote + kArpAbovePad + order[std::size_t(s) % order.size()];
        const auto start = chordStart + std::size_t(std::lround(float(s) * stepSeconds * float(rate)));
        AddBell(loop, bell, {start, 0.0f, NoteHz(pitch), accent}, rate);
    }
}

// A feedback echo run round the loop until its wrapped-round tail has settled.
void AddEcho(std::vector<float>& samples, float feedback, std::size_t delay) {
    if (feedback <= 0.0f || delay == 0 || delay >= samples.size()) return;
    const std::vector<float> dry = samples;
    std::vector<float> echoes(samples.size(), 0.0f);
    const std::size_t n = samples.size();
    for (int pass = 0; pass < kEchoPasses; ++pass)
        for (std::size_t i = 0; i < n; ++i) echoes[i] = feedback * (dry[(i + n - delay) % n] + echoes[(i + n - delay) % n]);
    for (std::size_t i = 0; i < n; ++i) samples[i] += echoes[i];
}

}  // namespace

Pcm RenderMusicLoop(const MusicSpec& description, int sampleRate) {
    static const Wavetable pad{1.0f, 0.45f, 0.25f, 0.12f, 0.06f, 0.03f};
    static const Wavetable bass{1.0f, 0.3f, 0.08f};
    Pcm pcm;
    pcm.sampleRate = std::clamp(sampleRate, kMinSampleRate, kMaxSampleRate);
    const int rate = pcm.sampleRate;
    const float beatSeconds = 60.0f / std::clamp(description.tempo, 20.0f, 300.0f);
    const float chordSeconds = beatSeconds * float(std::max(description.beatsPerChord, 1));
    const auto chordSamples = std::size_t(std::lround(chordSeconds * float(rate)));
    if (description.chords.empty()) return pcm;

    std::vector<float> harmony(chordSamples * description.chords.size());
    std::vector<float> arpeggio(harmony.size());
    for (std::size_t c = 0; c < description.chords.size(); ++c) {
        const std::vector<int>& chord = description.chords[c];
        if (chord.empty()) continue;
        const std::size_t start = c * chordSamples;
        const float voiceLevel = description.padLevel / std::sqrt(float(chord.size())) / 2.0f;  // two detuned voices a note
        for (int pitch : chord)
            for (float cents : {-kPadDetuneCents, kPadDetuneCents})
                AddSwell(harmony, pad, {start, chordSeconds, NoteHz(description.rootNote + pitch), voiceLevel}, cents,
                         kPadAttackSeconds, kPadReleaseSeconds, rate);
        AddSwell(harmony, bass, {start, chordSeconds, NoteHz(description.rootNote + chord.front() - 12), description.bassLevel}, 0.0f,
                 kBassAttackSeconds, kBassReleaseSeconds, rate);
        AddArpeggio(arpeggio, description, chord, start, beatSeconds, rate);
    }
    AddEcho(arpeggio, std::clamp(description.echo, 0.0f, 0.9f), std::size_t(kEchoDelayBeats * beatSeconds * float(rate)));

    pcm.samples = std::move(harmony);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] += arpeggio[i] * description.arpLevel;
    Normalise(pcm, 1.0f);
    SoftLimit(pcm, kLimiterKnee);
    Normalise(pcm, description.volume);
    return pcm;
}

}  // namespace df
