// The clip synthesiser: one small preset of oscillator, pitch sweep, envelope and filters becomes a sound.
#pragma once
#include <cstdint>

#include "engine/audio/Pcm.h"

namespace df {

enum class Wave { square, saw, sine, noise, triangle };

// Times in seconds, pitches in Hz, sweeps in octaves per second.
struct SynthPreset {
    Wave wave = Wave::square;

    float baseFrequency = 440.0f;
    float frequencySlide = 0.0f;  // octaves per second
    float deltaSlide = 0.0f;      // change of the slide, octaves per second per second
    float vibratoDepth = 0.0f;    // semitones either side
    float vibratoSpeed = 0.0f;    // Hz
    float changeSemitones = 0.0f; // one pitch jump, as in a coin's second note
    float changeTime = 0.0f;      // when the jump happens; 0 means never

    float duty = 0.5f;            // square only: share of the period spent high
    float dutySweep = 0.0f;       // per second

    float attack = 0.005f;
    float sustain = 0.1f;
    float punch = 0.0f;           // extra level at the start of the sustain, fading over it
    float decay = 0.2f;

    float lowPass = 20000.0f;     // cutoff, Hz; at or above half the sample rate it does nothing
    float lowPassSweep = 0.0f;    // octaves per second
    float highPass = 0.0f;        // cutoff, Hz; 0 is off

    float repeat = 0.0f;          // restart pitch, slide and duty every so many seconds; 0 is off
    float noiseMix = 0.0f;        // share of white noise blended into any wave
    std::uint32_t seed = 1;       // for the noise; the same preset always sounds the same

    // A loop renders only the sustain, at full level, with its end crossfaded into its start.
    bool loop = false;

    float volume = 0.5f;          // the peak level of the finished clip
};

// Mono float samples in [-1, 1], peak-normalised to the preset's volume.
Pcm RenderPreset(const SynthPreset& preset, int sampleRate = kAudioSampleRate);  // clamped to 8 to 192 kHz

}  // namespace df
