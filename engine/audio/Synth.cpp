/*
 * Renders a preset sample by sample through an oscillator, the filters and a level curve. A
 * one-shot takes its length from its envelope; a loop has no envelope and is rendered slightly too
 * long, so that the surplus can be blended into its head. Voice and FilterChain carry state from
 * one sample to the next, so each render builds its own pair and runs strictly in order. Scaling
 * to the preset's volume comes last, when the real peak is known.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Dsp.h"

namespace df {
namespace {

// Shortest edges: a jump from silence to full level clicks.
constexpr float kMinAttackSeconds = 0.002f;
constexpr float kMinDecaySeconds = 0.005f;
constexpr float kMinLoopSeconds = 0.05f;
constexpr float kMaxLoopFadeSeconds = 0.1f;
constexpr float kMinFrequency = 20.0f;
constexpr int kNoiseStepsPerPeriod = 32;  // the noise wave's pitch is how often it draws a new value

// The oscillator with its pitch and duty sweeps, before filters and envelope.
class Voice {
public:
    // The second seed is scrambled so that the noise wave and the blended white noise do not
    // follow the same sequence. The preset is held by reference and must outlive the voice.
    Voice(const SynthPreset& preset, int sampleRate)
        : p(preset), rate(float(sampleRate)), noise(preset.seed), white(preset.seed * 2654435761u + 1u) {
        // Times become whole samples, 0.1 s at 44100 Hz being 4410; anything that rounds to 0
        // switches the feature off.
        repeatSamples = long(std::lround(std::max(p.repeat, 0.0f) * rate));
        changeSamples = long(std::lround(std::max(p.changeTime, 0.0f) * rate));
        Restart();
    }

    float Next() {
        // The restart is tested first and resets the counter, so the pitch jump recurs in every
        // repeat period. A jump timed at or after the repeat never comes.
        if (repeatSamples > 0 && sinceRestart >= repeatSamples) Restart();
        if (changeSamples > 0 && sinceRestart == changeSamples) frequency *= std::exp2(p.changeSemitones / 12.0f);
        ++sinceRestart;

        const float dt = 1.0f / rate;
        // The slide itself changes first, then bends the pitch: a steady slide of 1 doubles the
        // frequency over one second. The upper clamp stays below half the sample rate.
        slide += p.deltaSlide * dt;
        frequency = std::clamp(frequency * std::exp2(slide * dt), kMinFrequency, 0.45f * rate);
        duty = std::clamp(duty + p.dutySweep * dt, 0.02f, 0.98f);

        // Vibrato bends a copy, so its swings do not build up in the swept frequency.
        float hz = frequency;
        if (p.vibratoDepth > 0.0f) {
            hz *= std::exp2(p.vibratoDepth / 12.0f * std::sin(dsp::kTwoPi * vibratoPhase));
            vibratoPhase = std::fmod(vibratoPhase + p.vibratoSpeed * dt, 1.0f);
        }
        // Vibrato can lift the pitch past the clamp above. With the step held to half a period,
        // one subtraction is enough to wrap the phase.
        const float step = std::min(hz / rate, 0.5f);
        float v = Shape(step);
        phase += step;
        if (phase >= 1.0f) phase -= 1.0f;
        if (p.noiseMix > 0.0f) v += (white.Next() - v) * std::clamp(p.noiseMix, 0.0f, 1.0f);
        return v;
    }

private:
    // Phase, vibrato and noise run on, so a repeat does not cut the waveform back to the start of
    // its cycle.
    void Restart() {
        frequency = p.baseFrequency;
        slide = p.frequencySlide;
        duty = p.duty;
        sinceRestart = 0;
    }

    float Shape(float step) {
        switch (p.wave) {
            case Wave::square: {
                // The wave rises at phase 0 and falls at phase == duty; the second correction
                // measures its phase from the falling edge.
                float v = phase < duty ? 1.0f : -1.0f;
                v += dsp::PolyBlep(phase, step);
                v -= dsp::PolyBlep(std::fmod(phase + 1.0f - duty, 1.0f), step);
                // At duty 0.25 the plain wave averages -0.5, so the levels become 1.5 and -0.5.
                // Going beyond 1 is fine here because the clip is normalised later.
                return v - (2.0f * duty - 1.0f);  // no offset whatever the duty
            }
            case Wave::saw: return 2.0f * phase - 1.0f - dsp::PolyBlep(phase, step);
            case Wave::sine: return std::sin(dsp::kTwoPi * phase);
            // The quarter shift makes it start at 0 and rise like the sine: 1 at phase 0.25, -1 at
            // 0.75.
            case Wave::triangle: return 1.0f - 4.0f * std::abs(std::fmod(phase + 0.25f, 1.0f) - 0.5f);
            case Wave::noise: {
                // At 440 Hz this draws 14080 values a second. The initial segment of -1 matches
                // none, which forces a draw on the first sample.
                const int segment = int(phase * kNoiseStepsPerPeriod);
                if (segment != noiseSegment) {
                    noiseSegment = segment;
                    noiseValue = noise.Next();
                }
                return noiseValue;
            }
        }
        return 0.0f;
    }

    const SynthPreset& p;
    float rate;
    dsp::WhiteNoise noise;
    dsp::WhiteNoise white;
    long repeatSamples = 0;
    long changeSamples = 0;
    long sinceRestart = 0;
    float frequency = 0.0f;
    float slide = 0.0f;
    float duty = 0.5f;
    float phase = 0.0f;
    float vibratoPhase = 0.0f;
    int noiseSegment = -1;
    float noiseValue = 0.0f;
};

// Two-pole low-pass with a sweeping cutoff, then an optional one-pole high-pass.
class FilterChain {
public:
    // A cutoff from half the sample rate up leaves the low-pass out, unless a sweep could bring it
    // down into range.
    FilterChain(const SynthPreset& preset, int sampleRate)
        : p(preset), rate(sampleRate), cutoff(preset.lowPass), lowPassOn(preset.lowPass < 0.5f * float(sampleRate) || preset.lowPassSweep != 0.0f) {
        highPass.SetCutoff(p.highPass, rate);
    }

    float Process(float x) {
        if (lowPassOn) {
            cutoff = std::clamp(cutoff * std::exp2(p.lowPassSweep / float(rate)), kMinFrequency, 0.49f * float(rate));
            first.SetCutoff(cutoff, rate);
            second.SetCutoff(cutoff, rate);
            x = second.Process(first.Process(x));
        }
        // Subtracting the low-passed signal leaves the highs.
        if (p.highPass > 0.0f) x -= highPass.Process(x);
        return x;
    }

private:
    const SynthPreset& p;
    int rate;
    float cutoff;
    bool lowPassOn;
    dsp::OnePoleLowPass first, second, highPass;
};

// Attack and decay are divisors and must be above zero, which RenderOneShot ensures; a sustain of
// 0 just skips its branch. With punch 0.5 the level climbs to 1.5, sinks to 1 over the sustain,
// and is at 0.25 halfway through the decay.
struct Envelope {
    float attack, sustain, decay, punch;

    float At(float t) const {
        if (t < attack) return t / attack * (1.0f + punch);  // rise to the punch, not past it in a jump
        t -= attack;
        if (t < sustain) return 1.0f + punch * (1.0f - t / sustain);
        const float x = std::min((t - sustain) / decay, 1.0f);
        return (1.0f - x) * (1.0f - x);  // a curved tail sounds less abrupt than a straight ramp
    }
};

// A null envelope means full level throughout. The envelope acts after the filters, so their lag
// cannot outlast the fade.
std::vector<float> RenderRaw(const SynthPreset& preset, int sampleRate, std::size_t count, const Envelope* envelope) {
    Voice voice(preset, sampleRate);
    FilterChain filters(preset, sampleRate);
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float level = envelope ? envelope->At(float(i) / float(sampleRate)) : 1.0f;
        out[i] = filters.Process(voice.Next()) * level;
    }
    return out;
}

// The loop's tail fades into its head with equal power, so the join has neither a click nor a dip.
std::vector<float> RenderLoop(const SynthPreset& preset, int sampleRate) {
    // One second at 44100 Hz gives a length of 44100 and a fade of 4410, so 48510 samples are
    // rendered. Short loops fade over a quarter of their length at most.
    const auto length = std::size_t(std::max(preset.sustain, kMinLoopSeconds) * float(sampleRate));
    const auto fade = std::min(length / 4, std::size_t(kMaxLoopFadeSeconds * float(sampleRate)));
    std::vector<float> out = RenderRaw(preset, sampleRate, length + fade, nullptr);
    for (std::size_t i = 0; i < fade; ++i) {
        // w runs through a quarter turn, where the squares of sine and cosine add up to 1. The
        // head thus opens with the samples that follow the loop's last one, and playback carries
        // straight on.
        const float w = (float(i) + 0.5f) / float(fade) * 0.25f * dsp::kTwoPi;
        out[i] = out[i] * std::sin(w) + out[length + i] * std::cos(w);
    }
    out.resize(length);
    return out;
}

std::vector<float> RenderOneShot(const SynthPreset& preset, int sampleRate) {
    const Envelope envelope{std::max(preset.attack, kMinAttackSeconds), std::max(preset.sustain, 0.0f),
                            std::max(preset.decay, kMinDecaySeconds), std::clamp(preset.punch, 0.0f, 1.0f)};
    // Summed from the clamped times, so even an all-zero preset lasts about 7 ms.
    const float seconds = envelope.attack + envelope.sustain + envelope.decay;
    return RenderRaw(preset, sampleRate, std::size_t(std::ceil(seconds * float(sampleRate))), &envelope);
}

}  // namespace

Pcm RenderPreset(const SynthPreset& preset, int sampleRate) {
    Pcm pcm;
    pcm.sampleRate = std::clamp(sampleRate, kMinSampleRate, kMaxSampleRate);
    pcm.samples = preset.loop ? RenderLoop(preset, pcm.sampleRate) : RenderOneShot(preset, pcm.sampleRate);
    Normalise(pcm, preset.volume);  // a clean tone stays clean: scaling, not limiting, keeps it in range
    return pcm;
}

}  // namespace df
