// Writes the sound of a clip preset or a music description to a WAV file and prints its levels.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/audio/MusicSpecXml.h"
#include "engine/audio/Pcm.h"
#include "engine/audio/SynthPresetXml.h"

namespace {

// The whole text is searched, so a "<music" anywhere makes it a music description and everything
// else is tried as a preset. A failed parse gives nullopt, which main turns into exit code 1.
std::optional<df::Pcm> Render(const std::string& text, const std::string& name) {
    if (text.find("<music") != std::string::npos) {
        const auto description = df::ParseMusicSpec(text, name);
        return description ? std::optional(df::RenderMusicLoop(*description)) : std::nullopt;
    }
    const auto preset = df::ParsePreset(text, name);
    return preset ? std::optional(df::RenderPreset(*preset)) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: render-clip PRESET.xml [OUT.wav]\n");
        return 2;
    }
    const std::filesystem::path in = argv[1];
    // stem() drops the folder as well as the extension, so sounds/laser.xml without a second
    // argument becomes laser.wav in the working directory, not beside its source.
    const std::filesystem::path out = argc == 3 ? std::filesystem::path(argv[2]) : in.stem().concat(".wav");
    std::ifstream file(in, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "render-clip: cannot read %s\n", in.c_str());
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    const auto pcm = Render(text.str(), in.stem().string());
    // Nothing is opened for writing before this point, so a description that fails to parse leaves
    // an existing output file as it was.
    if (!pcm) return 1;
    const auto wav = df::EncodeWav(*pcm);
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    std::printf("%-28s %6.3f s  peak %.3f  rms %.3f  -> %s\n", in.stem().c_str(), pcm->DurationSeconds(),
                df::PeakLevel(*pcm), df::RmsLevel(*pcm), out.c_str());
    return 0;
}
