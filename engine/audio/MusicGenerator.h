// The background music: a calm loop of pad chords, a soft bass and a bell arpeggio with an echo, made at load.
#pragma once
#include <vector>

#include "engine/audio/Pcm.h"

namespace df {

struct MusicSpec {
    float tempo = 66.0f;   // beats per minute
    int rootNote = 50;     // MIDI note of the key's root; 50 is D3
    int beatsPerChord = 8;
    // Semitones above the root; a chord's first note is its own root and gives the bass.
    std::vector<std::vector<int>> chords{{0, 3, 7, 10, 14}, {-4, 0, 3, 7, 10}, {3, 7, 10, 14}, {-2, 2, 5, 12}};
    float padLevel = 1.0f;
    float bassLevel = 0.6f;
    float arpLevel = 0.45f;
    float echo = 0.35f;    // feedback of the arpeggio's echo, 0 to below 1
    float volume = 0.35f;  // peak level of the finished loop
};

// Exactly one pass of the progression. Every note's tail wraps round to the start, so played
// on repeat the loop sounds as if it had always been playing, with no seam.
Pcm RenderMusicLoop(const MusicSpec& description, int sampleRate = kAudioSampleRate);  // clamped to 8 to 192 kHz

}  // namespace df
