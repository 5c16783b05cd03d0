// A mono buffer of float samples, as the synthesiser makes it, and its conversions for playback.
#pragma once
#include <cstdint>
#include <vector>

namespace df {

constexpr int kAudioSampleRate = 44100;
// The renderers clamp the rate they are asked for into this range.
constexpr int kMinSampleRate = 8000;
constexpr int kMaxSampleRate = 192000;

// Samples stay in [-1, 1]; the synthesiser guarantees it.
struct Pcm {
    int sampleRate = kAudioSampleRate;
    std::vector<float> samples;

    float DurationSeconds() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};

float PeakLevel(const Pcm& pcm);
float RmsLevel(const Pcm& pcm);

// Scales the buffer so its peak is exactly `peak`; a silent buffer stays silent.
void Normalise(Pcm& pcm, float peak);
// Rounds off everything above `knee` (of a buffer already within [-1, 1]) so loud spikes do not
// decide the level of the whole clip.
void SoftLimit(Pcm& pcm, float knee);

// Interleaved left/right 16-bit samples, the format of the mixer device.
std::vector<std::int16_t> ToStereoInt16(const Pcm& pcm);

// A complete 16-bit mono WAV file image, for tools and for loaders that want a file in memory.
std::vector<std::uint8_t> EncodeWav(const Pcm& pcm);

}  // namespace df
