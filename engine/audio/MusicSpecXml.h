// The music loop's description as written in assets/Music: tempo, key and chord progression.
#pragma once
#include <optional>
#include <string_view>

#include "engine/audio/MusicGenerator.h"

namespace df {

// None when the text holds no <music> element; a bad value or chord is logged and left at its default.
std::optional<MusicSpec> ParseMusicSpec(std::string_view xmlText, std::string_view source = "music");

}  // namespace df
