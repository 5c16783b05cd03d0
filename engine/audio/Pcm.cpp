/*
 * Measures, scales and converts mono float buffers. Normalise and SoftLimit change the samples in
 * place, while the two 16-bit conversions build new buffers and share one rounding step, so
 * playback and WAV output hold the same values.
 */
#include "engine/audio/Pcm.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace df {
namespace {

// Clamping comes before the cast, so an overshoot saturates instead of wrapping. The scale is
// symmetric: -1 gives -32767, and 0.5 gives 16383.5, rounded to 16384.
std::int16_t ToInt16(float sample) {
    return std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

// Lowest byte first, as WAV requires, whatever the machine's own byte order: 44100 in four bytes
// is 44 AC 00 00.
void PutBytes(std::vector<std::uint8_t>& out, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

float PeakLevel(const Pcm& pcm) {
    float peak = 0.0f;
    for (float s : pcm.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

float RmsLevel(const Pcm& pcm) {
    if (pcm.samples.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : pcm.samples) sum += double(s) * s;
    return float(std::sqrt(sum / double(pcm.samples.size())));
}

void Normalise(Pcm& pcm, float peak) {
    const float current = PeakLevel(pcm);
    // Silence has no peak to divide by.
    if (current <= 0.0f) return;
    const float gain = std::clamp(peak, 0.0f, 1.0f) / current;
    for (float& s : pcm.samples) s *= gain;
}

void SoftLimit(Pcm& pcm, float knee) {
    knee = std::clamp(knee, 0.0f, 0.99f);
    // The cap on the knee keeps this divisor above zero. The curve leaves the knee with slope 1,
    // so there is no corner: with knee 0.8, a sample at 1.0 becomes 0.8 + 0.2 * tanh(1), about
    // 0.95.
    const float room = 1.0f - knee;
    for (float& s : pcm.samples) {
        const float level = std::abs(s);
        if (level <= knee) continue;
        s = std::copysign(knee + room * std::tanh((level - knee) / room), s);
    }
}

std::vector<std::int16_t> ToStereoInt16(const Pcm& pcm) {
    std::vector<std::int16_t> out;
    out.reserve(pcm.samples.size() * 2);
    for (float s : pcm.samples) {
        const std::int16_t v = ToInt16(s);
        out.push_back(v);
        out.push_back(v);
    }
    return out;
}

std::vector<std::uint8_t> EncodeWav(const Pcm& pcm) {
    const auto dataBytes = std::uint32_t(pcm.samples.size() * 2);
    const auto rate = std::uint32_t(std::max(pcm.sampleRate, 1));
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
    PutBytes(out, 36 + dataBytes, 4);
    PutTag(out, "WAVEfmt ");
    PutBytes(out, 16, 4);        // format chunk size
    PutBytes(out, 1, 2);         // integer PCM
    PutBytes(out, 1, 2);         // mono
    PutBytes(out, rate, 4);
    PutBytes(out, rate * 2, 4);  // bytes per second
    PutBytes(out, 2, 2);         // bytes per frame
    PutBytes(out, 16, 2);        // bits per sample
    PutTag(out, "data");
    PutBytes(out, dataBytes, 4);
    for (float s : pcm.samples) PutBytes(out, std::uint16_t(ToInt16(s)), 2);
    return out;
}

}  // namespace df
