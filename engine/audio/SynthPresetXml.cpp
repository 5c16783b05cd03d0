/*
 * Fills a SynthPreset from the attributes of one element, driven by tables: one row per float
 * field with its accepted range, and one row per wave name. The preset begins with its defaults
 * and each reader call may overwrite one field, so bad values leave a usable preset behind.
 */
#include "engine/audio/SynthPresetXml.h"

#include <array>
#include <utility>

#include "engine/audio/AudioXml.h"

namespace df {
namespace {

// The member pointer lets a single loop in ParsePreset read every float. A new float field needs
// only a row in the table below, whose name then also counts as known.
struct FloatField {
    const char* name;
    float SynthPreset::*field;
    float min, max;
};

// Ranges wide enough for any sound worth making, narrow enough to catch a slipped digit.
constexpr std::array kFloatFields{
    FloatField{"baseFrequency", &SynthPreset::baseFrequency, 20.0f, 20000.0f},
    FloatField{"frequencySlide", &SynthPreset::frequencySlide, -20.0f, 20.0f},
    FloatField{"deltaSlide", &SynthPreset::deltaSlide, -100.0f, 100.0f},
    FloatField{"vibratoDepth", &SynthPreset::vibratoDepth, 0.0f, 12.0f},
    FloatField{"vibratoSpeed", &SynthPreset::vibratoSpeed, 0.0f, 200.0f},
    FloatField{"changeSemitones", &SynthPreset::changeSemitones, -48.0f, 48.0f},
    FloatField{"changeTime", &SynthPreset::changeTime, 0.0f, 10.0f},
    FloatField{"duty", &SynthPreset::duty, 0.0f, 1.0f},
    FloatField{"dutySweep", &SynthPreset::dutySweep, -10.0f, 10.0f},
    FloatField{"attack", &SynthPreset::attack, 0.0f, 10.0f},
    FloatField{"sustain", &SynthPreset::sustain, 0.0f, 10.0f},
    FloatField{"punch", &SynthPreset::punch, 0.0f, 1.0f},
    FloatField{"decay", &SynthPreset::decay, 0.0f, 10.0f},
    FloatField{"lowPass", &SynthPreset::lowPass, 20.0f, 100000.0f},
    FloatField{"lowPassSweep", &SynthPreset::lowPassSweep, -20.0f, 20.0f},
    FloatField{"highPass", &SynthPreset::highPass, 0.0f, 20000.0f},
    FloatField{"repeat", &SynthPreset::repeat, 0.0f, 10.0f},
    FloatField{"noiseMix", &SynthPreset::noiseMix, 0.0f, 1.0f},
    FloatField{"volume", &SynthPreset::volume, 0.0f, 1.0f},
};

// Searched in both directions, from text to wave and from wave to text, so each Wave value needs a
// row here; without one, a bad name would go unreported while that wave is the current one.
constexpr std::array<std::pair<std::string_view, Wave>, 5> kWaves{{
    {"square", Wave::square},
    {"saw", Wave::saw},
    {"sine", Wave::sine},
    {"noise", Wave::noise},
    {"triangle", Wave::triangle},
}};

// The match is exact, so "Square" is not accepted. On a miss, wave is untouched and the second
// search finds its name for the warning.
void ReadWave(AttributeReader& reader, Wave& wave) {
    const auto text = reader.Text("wave");
    if (!text) return;
    for (const auto& [name, value] : kWaves)
        if (name == *text) {
            wave = value;
            return;
        }
    for (const auto& [name, value] : kWaves)
        if (value == wave) reader.Warn("wave", *text, name);
}

}  // namespace

std::optional<SynthPreset> ParsePreset(std::string_view xmlText, std::string_view source) {
    pugi::xml_document doc;
    const auto root = LoadAudioXmlRoot(doc, xmlText, "sound", source);
    if (!root) return std::nullopt;

    SynthPreset preset;
    AttributeReader reader(*root, source);
    ReadWave(reader, preset.wave);
    for (const FloatField& f : kFloatFields) reader.Float(f.name, preset.*f.field, f.min, f.max);
    reader.UInt("seed", preset.seed);
    reader.Bool("loop", preset.loop);
    // Must stay after the last read, or attributes not yet asked for would be reported as unknown.
    reader.WarnAboutUnknown();
    return preset;
}

}  // namespace df
