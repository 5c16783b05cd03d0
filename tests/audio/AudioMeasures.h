// Measurements on rendered sound that tests compare, so a fault shows as a number.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/audio/Pcm.h"

namespace df::test {

struct Span {
    std::size_t from, to;  // samples [from, to)
};

inline Span Seconds(const Pcm& pcm, float from, float to) {
    const auto at = [&](float s) { return std::min(pcm.samples.size(), std::size_t(s * float(pcm.sampleRate))); };
    return {at(from), at(to)};
}

// Sign changes per second: twice the pitch of a clean periodic wave.
inline float CrossingsPerSecond(const Pcm& pcm, Span span) {
    int crossings = 0;
    for (std::size_t i = span.from + 1; i < span.to; ++i)
        if ((pcm.samples[i - 1] < 0.0f) != (pcm.samples[i] < 0.0f)) ++crossings;
    return float(crossings) * float(pcm.sampleRate) / float(span.to - span.from);
}

inline float Mean(const Pcm& pcm, Span span) {
    double sum = 0.0;
    for (std::size_t i = span.from; i < span.to; ++i) sum += pcm.samples[i];
    return float(sum / double(span.to - span.from));
}

inline float Rms(const Pcm& pcm, Span span) {
    double sum = 0.0;
    for (std::size_t i = span.from; i < span.to; ++i) sum += double(pcm.samples[i]) * pcm.samples[i];
    return float(std::sqrt(sum / double(span.to - span.from)));
}

// Mean size of one sample's step: grows with the high-frequency content.
inline float MeanStep(const Pcm& pcm, Span span) {
    double sum = 0.0;
    for (std::size_t i = span.from + 1; i < span.to; ++i) sum += std::abs(pcm.samples[i] - pcm.samples[i - 1]);
    return float(sum / double(span.to - span.from - 1));
}

// How far sample i strays from the line through its neighbours, wrapping round as a looping player
// does: a click or a seam is a large stray, while smooth sound strays little.
inline float Stray(const Pcm& pcm, std::size_t i) {
    const std::vector<float>& x = pcm.samples;
    const std::size_t n = x.size();
    return std::abs(x[(i + n - 1) % n] - 2.0f * x[i] + x[(i + 1) % n]);
}

// The larger stray of the two samples either side of the join from the end back to the start.
inline float SeamStray(const Pcm& pcm) { return std::max(Stray(pcm, 0), Stray(pcm, pcm.samples.size() - 1)); }

// The stray that `share` of the samples inside the buffer stay below; 1 gives the largest.
inline float StrayQuantile(const Pcm& pcm, float share) {
    std::vector<float> strays;
    for (std::size_t i = 1; i + 1 < pcm.samples.size(); ++i) strays.push_back(Stray(pcm, i));
    const auto at = strays.begin() + std::ptrdiff_t(share * float(strays.size() - 1));
    std::nth_element(strays.begin(), at, strays.end());
    return *at;
}

}  // namespace df::test
