/*
 * Turns XML text into a MusicSpec that starts out with its defaults. The root's attributes
 * overwrite single fields through an AttributeReader, then the child elements are parsed as chords
 * and replace the whole progression if at least one is usable. A root that cannot be loaded is the
 * one failure the caller sees.
 */
#include "engine/audio/MusicSpecXml.h"

#include <charconv>
#include <vector>

#include "engine/audio/AudioXml.h"
#include "engine/platform/Log.h"

namespace df {
namespace {

constexpr int kLowestInterval = -24;
constexpr int kHighestInterval = 36;
constexpr std::size_t kMaxChordNotes = 8;

// "0 3 7 10": whole semitones within two octaves below and three above the root.
std::optional<std::vector<int>> ParseChord(std::string_view text) {
    std::vector<int> notes;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at != end) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        int note = 0;
        const auto [next, error] = std::from_chars(at, end, note);
        if (error != std::errc() || (next != end && *next != ' ')) return std::nullopt;
        if (note < kLowestInterval || note > kHighestInterval) return std::nullopt;
        notes.push_back(note);
        at = next;
    }
    if (notes.empty() || notes.size() > kMaxChordNotes) return std::nullopt;
    return notes;
}

void ReadChords(pugi::xml_node root, std::string_view source, MusicSpec& description) {
    std::vector<std::vector<int>> chords;
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        // A missing attribute reads as empty text, which ParseChord turns down for holding no
        // notes.
        const std::string_view notes = child.attribute("notes").value();
        const auto chord = std::string_view(child.name()) == "chord" ? ParseChord(notes) : std::nullopt;
        if (chord)
            chords.push_back(*chord);
        else
            LogWarningf("{}: bad <{} notes=\"{}\">, skipped", source, child.name(), notes);
    }
    // Collected apart from the defaults, so one good chord among bad ones gives a one-chord loop,
    // not a mixture.
    if (!chords.empty())
        description.chords = std::move(chords);
    else
        LogWarningf("{}: no usable <chord>, keeping the default progression", source);
}

}  // namespace

std::optional<MusicSpec> ParseMusicSpec(std::string_view xmlText, std::string_view source) {
    pugi::xml_document doc;
    // The root is only a handle into doc, which must live until the last read.
    const auto root = LoadAudioXmlRoot(doc, xmlText, "music", source);
    if (!root) return std::nullopt;

    MusicSpec description;
    AttributeReader reader(*root, source);
    reader.Float("tempo", description.tempo, 20.0f, 300.0f);
    reader.Int("rootNote", description.rootNote, 24, 84);
    reader.Int("beatsPerChord", description.beatsPerChord, 1, 64);
    reader.Float("padLevel", description.padLevel, 0.0f, 4.0f);
    reader.Float("bassLevel", description.bassLevel, 0.0f, 4.0f);
    reader.Float("arpLevel", description.arpLevel, 0.0f, 4.0f);
    reader.Float("echo", description.echo, 0.0f, 0.9f);
    reader.Float("volume", description.volume, 0.0f, 1.0f);
    // Has to follow the attribute reads, which are what mark names as known.
    reader.WarnAboutUnknown();
    ReadChords(*root, source, description);
    return description;
}

}  // namespace df
